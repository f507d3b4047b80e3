#pragma once
// A moving platform: it waits at its first waypoint until a player collider
// boards, sets off a second later, runs its waypoints in a loop while the
// rider stays, and stops once it is back at the first waypoint without a
// rider. While the rider is aboard, each physics step carries the rider's
// root by the platform's measured velocity, in world space.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/MonoBehaviour.h"

class MovePlane : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> target;
    std::vector<engine::Ref<engine::GameObject>> points;
    // Units per second.
    float speed = 0.0f;
    int32_t nowIndex = 0;
    engine::Vector3 moveVecSpeed;
    bool move = false;
    engine::Vector3 oldPosition;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void SetMove();

private:
    // Fewer than two live waypoints leave the platform idle.
    bool idle_ = false;
};
