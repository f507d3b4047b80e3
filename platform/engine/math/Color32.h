#pragma once
// A colour of four 8-bit channels, the form textures and packed vertex
// colours use. Converts both ways with Color: to bytes by clamping to 0..1
// and rounding, back by dividing by 255.

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color32(const Color& c)
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    constexpr uint8_t& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr uint8_t operator[](int i) const {
        return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
    }

    static constexpr Color32 LerpUnclamped(const Color32& x, const Color32& y, float t) {
        return {Mix(x.r, y.r, t), Mix(x.g, y.g, t), Mix(x.b, y.b, t), Mix(x.a, y.a, t)};
    }
    static constexpr Color32 Lerp(const Color32& x, const Color32& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }

private:
    static constexpr uint8_t ToByte(float f) {
        // Clamp first; NaN also lands on 0 this way.
        float c = f > 0.0f ? (f < 1.0f ? f : 1.0f) : 0.0f;
        return static_cast<uint8_t>(c * 255.0f + 0.5f);
    }
    static constexpr uint8_t Mix(uint8_t x, uint8_t y, float t) {
        float v = x + (y - x) * t;
        return static_cast<uint8_t>(v < 0.0f ? 0.0f : (v > 255.0f ? 255.0f : v));
    }
};

constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(const Color32& x, const Color32& y) {
    return !(x == y);
}

}  // namespace engine
