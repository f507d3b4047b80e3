#pragma once
// Builds the waypoints of a shake: a run of offsets, each thrown roughly
// opposite the last (how roughly is the randomness), shrinking towards the
// end when it fades out, and finishing back at zero. The random source is
// injected so that a seeded world shakes the same way every run.

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"

namespace tween {

// A uniform float between min and max.
using RandomSource = std::function<float(float, float)>;

struct ShakeSettings {
    float duration = 1.0f;  // seconds; below 0 counts as 0
    // Largest offset along each axis (position units, degrees or scale
    // factors); an axis with 0 does not move.
    engine::Vector3 strength = engine::Vector3(1, 1, 1);
    int vibrato = 10;          // shakes per second; at least 1
    float randomness = 90.0f;  // degrees 0..180 a shake may turn away from the opposite of the last
    bool fadeOut = true;       // shakes shrink towards the end
};

class ShakePath {
public:
    // 3 floats per waypoint; the last waypoint is (0, 0, 0).
    static std::vector<float> Make(const ShakeSettings& settings, const RandomSource& random);
};

}  // namespace tween
