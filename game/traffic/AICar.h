#pragma once
// A traffic car: it always drives forward at 10 units per second, pressed
// onto the road, and turns towards its road point at up to 100 degrees per
// second, moving on to the next point within 3 units. Steering stops where
// the chain ends or its point is gone.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/traffic/RoadPoint.h"

class AICar : public engine::MonoBehaviour {
public:
    engine::Ref<RoadPoint> point;
    engine::Vector3 oldRotation;
    engine::Vector3 saveangle;

    static constexpr float kSpeed = 10.0f;
    static constexpr float kTurnDegreesPerSecond = 100.0f;
    static constexpr float kReached = 3.0f;
    static constexpr float kDownForce = 10000.0f;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool idle_ = false;
};
