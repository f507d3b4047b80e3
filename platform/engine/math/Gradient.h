#pragma once
// A colour ramp over 0..1 built from colour keys and, separately, alpha
// keys, so transparency can fade on its own schedule. Blend mode mixes
// neighbouring keys linearly; Fixed mode holds each key's value up to its
// time.

#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;  // 0..1

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(const Color& color_, float time_) : color(color_), time(time_) {}
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;  // 0..1

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha_, float time_) : alpha(alpha_), time(time_) {}
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
public:
    // White and opaque over the whole range.
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    // t is clamped to 0..1. With no colour keys the colour is white, with no
    // alpha keys the alpha is 1.
    Color Evaluate(float t) const;

    // Keys are sorted by time (stable) and their times clamped to 0..1.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    GradientMode mode = GradientMode::Blend;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

bool operator==(const Gradient& a, const Gradient& b);

}  // namespace engine
