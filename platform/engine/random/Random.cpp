#include "engine/random/Random.h"

#include <cmath>
#include <random>

#include "engine/log/Debug.h"

namespace engine {

uint64_t Random::SystemSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

Xorshift128* Random::Generator() {
    if (!bound_) Debug::LogError("Random used with no current world; the call does nothing");
    return bound_;
}

void Random::InitState(int seed) {
    if (Xorshift128* g = Generator()) g->Seed(static_cast<uint32_t>(seed));
}

Random::State Random::state() {
    Xorshift128* g = Generator();
    return g ? g->state() : State{};
}

void Random::SetState(const State& s) {
    if (Xorshift128* g = Generator()) g->SetState(s);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    Xorshift128* g = Generator();
    if (!g) return min;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<int64_t>(min) + g->NextBelow(span));
}

float Random::Range(float min, float max) {
    if (min == max) return min;
    float t = value();
    // Written so t == 0 gives min and t == 1 gives max exactly.
    float r = min * (1.0f - t) + max * t;
    return Mathf::Clamp(r, Mathf::Min(min, max), Mathf::Max(min, max));
}

float Random::value() {
    Xorshift128* g = Generator();
    return g ? g->NextUnitClosed() : 0.0f;
}

// The shapes below draw until a point fits; with no generator every draw
// would be the same miss, so they answer their centre (or up) at once.
Vector2 Random::insideUnitCircle() {
    if (!Generator()) return Vector2(0, 0);
    // Rejection keeps the distribution uniform over the disc.
    while (true) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    if (!Generator()) return Vector3(0, 0, 0);
    while (true) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    if (!Generator()) return Vector3(0, 1, 0);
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
