#pragma once
// The follow camera rig of the side-view levels: the rig jumps to the
// followed vehicle every frame while its camera child eases toward one of
// several preset poses, chosen by the vehicle's speed, fixed by "CAM" zones
// the rig passes through, or forced (with a shake) by "ShakeCamera". The
// rig carries a kinematic body and a trigger collider so the zones see it.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/MonoBehaviour.h"

namespace notify {
class Notification;
}

class Camera2d : public engine::MonoBehaviour {
public:
    // The followed vehicle; its speed comes from its rigid body.
    engine::Ref<engine::Transform> target;
    // The camera proper, a child of the rig; its child "Camera" is shaken.
    engine::Ref<engine::Transform> ccamera;
    // Preset local poses for `ccamera`: 0 slow, 1 moving, 2 fast, 3 shake,
    // 4 wide (held by the finales' "CAM" zones).
    std::vector<engine::Ref<engine::Transform>> cams;
    // Easing rates, per second.
    float changeSpeed = 10.0f;
    float angleSpeed = 100.0f;
    int32_t nowIndex = 0;
    bool autoChange = true;
    bool isInTriiger = false;

    void ShakeCamera(notify::Notification* note);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

// On a "CAM" zone: the preset the rig uses while inside it.
class CameraTriggerInfo : public engine::MonoBehaviour {
public:
    int32_t index = 3;
};
