/*
 * Turns shake settings into a flat run of x, y, z offsets by clamping the settings, fixing the
 * point count, then deriving each random direction from the one before and scaling it.
 */
#include "tween/ShakePath.h"

#include <algorithm>
#include <cmath>

namespace tween {
namespace {

engine::Vector3 RandomDirection(const RandomSource& random) {
    // Uniform on the sphere: a uniform height and a uniform turn around it.
    float z = random(-1.0f, 1.0f);
    float angle = random(0.0f, 6.2831853f);
    // Guards the root against NaN should the source return a height slightly beyond 1.
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace

std::vector<float> ShakePath::Make(const ShakeSettings& settings, const RandomSource& random) {
    float duration = settings.duration > 0 ? settings.duration : 0.0f;
    int vibrato = std::max(1, settings.vibrato);
    float randomness = std::clamp(settings.randomness, 0.0f, 180.0f);
    // At least two points keep the divisor count - 1 above 0; vibrato 10 over 0.5 seconds gives 5.
    int count = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    float blend = randomness / 180.0f;

    std::vector<float> points;
    points.reserve(static_cast<size_t>(count) * 3);
    engine::Vector3 direction = RandomDirection(random);
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) {
            engine::Vector3 away = RandomDirection(random);
            engine::Vector3 back = direction * -1.0f;
            engine::Vector3 mixed = back * (1.0f - blend) + away * blend;
            // A mix that cancels out has no direction to normalise, so the fresh one is used.
            direction = mixed.sqrMagnitude() > 1e-8f ? mixed.normalized() : away;
        }
        // With count 5 the factors run 1, 0.75, 0.5, 0.25.
        float amplitude = settings.fadeOut ? static_cast<float>(count - 1 - i) / (count - 1) : 1.0f;
        engine::Vector3 offset = engine::Vector3::Scale(direction, settings.strength) * amplitude;
        points.push_back(offset.x);
        points.push_back(offset.y);
        points.push_back(offset.z);
    }
    points.insert(points.end(), {0.0f, 0.0f, 0.0f});
    return points;
}

}  // namespace tween
