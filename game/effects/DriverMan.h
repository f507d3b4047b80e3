#pragma once
// The driver figure: it plays the turn-left, turn-right or idle driving
// animation by the steering axis, cross-fading only when the state changes
// (a fade under way toward the wanted state runs on).

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/routine/MonoBehaviour.h"

class DriverMan : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> animator;
    float oldAxis = 0.0f;

    void Start() override;
    void Update() override;
};
