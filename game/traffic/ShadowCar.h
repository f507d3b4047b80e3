#pragma once
// A rival's replay: it drives through a list of recorded positions, one
// segment per 25 physics steps, each at twice the segment's length per
// second, and stops at the last position.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routine/MonoBehaviour.h"

class ShadowCar : public engine::MonoBehaviour {
public:
    std::vector<engine::Vector3> positions;
    int32_t nowIndex = 0;
    int32_t jicount = 0;
    engine::Vector3 nowTarget;
    engine::Vector3 oldTarget;
    // Units per second on the current segment.
    float speed = 0.0f;

    static constexpr int kStepsPerSegment = 25;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // Moves the current segment on by one entry; false at the last one.
    bool Advance();

    bool idle_ = false;
};
