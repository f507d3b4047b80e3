#include "engine/random/Random.h"

#include <cmath>
#include <random>

namespace engine {

Xorshift128& Random::Generator() {
    static Xorshift128 generator([] {
        std::random_device device;
        return (static_cast<uint64_t>(device()) << 32) ^ device();
    }());
    return generator;
}

void Random::InitState(int seed) {
    Generator().Seed(static_cast<uint32_t>(seed));
}

Random::State Random::state() {
    return Generator().state();
}

void Random::SetState(const State& s) {
    Generator().SetState(s);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<int64_t>(min) + Generator().NextBelow(span));
}

float Random::Range(float min, float max) {
    if (min == max) return min;
    float t = value();
    // Written so t == 0 gives min and t == 1 gives max exactly.
    float r = min * (1.0f - t) + max * t;
    return Mathf::Clamp(r, Mathf::Min(min, max), Mathf::Max(min, max));
}

float Random::value() {
    return Generator().NextUnitClosed();
}

Vector2 Random::insideUnitCircle() {
    // Rejection keeps the distribution uniform over the disc.
    while (true) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    while (true) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    while (true) {
        Vector3 p = insideUnitSphere();
        float sq = p.sqrMagnitude();
        // Points too near the centre have no reliable direction.
        if (sq > 1e-4f) return p / std::sqrt(sq);
    }
}

Quaternion Random::rotation() {
    // Shoemake's method: three uniform numbers to a uniform unit quaternion.
    float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3))
        .normalized();
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                       float valueMin, float valueMax, float alphaMin, float alphaMax) {
    float h = Mathf::Lerp(hueMin, hueMax, value());
    float s = Mathf::Lerp(saturationMin, saturationMax, value());
    float v = Mathf::Lerp(valueMin, valueMax, value());
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return c;
}

}  // namespace engine
