#pragma once
// A third-person chase camera: it stays behind and above its target, eases
// its yaw and height toward the target's, holds its child "AnchorPoint" at
// an offset, pulls that anchor in front of walls that hide the target, and
// switches between named setting sets, at once or behind a fade. An
// unknown set name logs "没有这个名字的摄像头." and changes nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/camera/SmoothFollowData.h"

// When the camera moves: every frame, after every frame's updates, or
// every physics step.
enum class SmoothFollowUpdateType { Update = 0, LateUpdate = 1, FixedUpdate = 2 };

class SmoothFollow : public engine::MonoBehaviour {
public:
    std::string cameraName = "Camera1";
    SmoothFollowUpdateType updateType = SmoothFollowUpdateType::Update;
    engine::Ref<engine::Transform> target;
    // Metres behind and above the target, before scaling.
    float distance = 10.0f;
    float height = 5.0f;
    // Easing rates, per second.
    float rotationDamping = 0.0f;
    float heightDamping = 0.0f;
    float distanceScale = 1.0f;
    // Degrees added to the target's yaw.
    float angleOffset = 0.0f;
    engine::Vector3 positionOffset;
    engine::Vector3 rotationOffset;
    bool isDetectWall = false;
    int32_t cullLayer = 0;
    engine::Vector3 crossWallOffset;
    std::vector<SmoothFollowData> cameraList;
    engine::Ref<engine::Transform> AnchorPoint;
    // The set waiting for the fade's dark point.
    std::optional<SmoothFollowData> sfdsave;

    // The first set of that name, or none.
    const SmoothFollowData* ReturnCamera(const std::string& name) const;
    // Replaces every set of that name.
    void FreashCameraData(const std::string& name, const SmoothFollowData& newData);
    void ChangeCameraByName(const std::string& name);
    void ChangeCameraByNameWithFade(const std::string& name, float ftime, float keeptime);
    // Called by name by the fade overlay at full black.
    void FadeChange();
    // One camera step; with `ignoreTimedeltaTime` every easing snaps.
    void UpdateCamera(bool ignoreTimedeltaTime);

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    void Apply(const SmoothFollowData& data);
};
