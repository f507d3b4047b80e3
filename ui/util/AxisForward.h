#pragma once
// Turns its object to face a target every frame, using the up direction of
// its hierarchy's topmost object as the up hint, then rolls it about its
// own forward axis.

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"

class AxisForward : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetTransform;
    // Degrees of roll after facing.
    float rotationAdjust = 0.0f;

    void LookForwardWithAxis();

protected:
    void Update() override { LookForwardWithAxis(); }
};
