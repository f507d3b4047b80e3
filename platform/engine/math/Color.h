#pragma once
// A colour of four float channels r, g, b, a, nominally 0..1 (values above
// 1 are allowed for bright colours). Equality is approximate, like the
// vectors; the named colours are the engine's own, yellow included
// (1, 235/255, 4/255, 1).

#include "engine/math/Vector4.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return {r, g, b, a}; }

    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    constexpr float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // Perceived brightness.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    // Conversions between the sRGB curve and linear light; alpha untouched.
    Color linear() const;
    Color gamma() const;
    constexpr bool ExactlyEquals(const Color& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }

    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    // Hue, saturation and value, each 0..1 (hue 0 for greys).
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    // Opaque colour from hue (wrapped into 0..1), saturation and value.
    // Without hdr the channels are clamped to 0..1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(const Color& x, float d) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
}
constexpr Color operator*(float d, const Color& x) {
    return x * d;
}
constexpr Color operator/(const Color& x, float d) {
    return {x.r / d, x.g / d, x.b / d, x.a / d};
}
constexpr Color& operator+=(Color& x, const Color& y) {
    return x = x + y;
}
constexpr Color& operator-=(Color& x, const Color& y) {
    return x = x - y;
}
constexpr Color& operator*=(Color& x, const Color& y) {
    return x = x * y;
}
constexpr Color& operator*=(Color& x, float d) {
    return x = x * d;
}
// Approximate, within 1e-5 over all four channels.
constexpr bool operator==(const Color& x, const Color& y) {
    return Vector4(x.r, x.g, x.b, x.a) == Vector4(y.r, y.g, y.b, y.a);
}
constexpr bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}

}  // namespace engine
