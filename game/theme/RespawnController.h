#pragma once
// Drops its object at a random height over a random spot when the scene
// starts, and again whenever it meets its respawn collider.

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/physics/Collider.h"
#include "engine/routine/MonoBehaviour.h"

class RespawnController : public engine::MonoBehaviour {
public:
    float StartingMinHeight = 20.0f;
    float StartingMaxHeight = 40.0f;
    // x and z ranges (x and y of the rectangle).
    engine::Rect StartingRange{-5.0f, -5.0f, 10.0f, 10.0f};
    engine::Ref<engine::Collider> RespawnCollider;

    // Draws x, then the height, then z; the velocity is left as it is.
    void Spawn();

    void Start() override { Spawn(); }
    void OnCollisionEnter(const engine::Collision& collision) override;
};
