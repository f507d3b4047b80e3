#pragma once
// A visible wheel that copies the pose of its wheel collider every frame.

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"

class WheelFollow : public engine::MonoBehaviour {
public:
    engine::Ref<engine::WheelCollider> wheel;
    engine::Vector3 pos;
    engine::Quaternion rot;

    void Update() override;
};
