/*
 * Converts colours between the sRGB curve and linear light, and between RGB and hue, saturation
 * and value. The first pair maps r, g and b one by one through a piecewise curve and copies alpha;
 * the second ignores alpha on the way in and returns 1 on the way out.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {

namespace {

float ToLinear(float c) {
    if (c <= 0.04045f) return c / 12.92f;
    return std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float ToGamma(float c) {
    // The straight segment also takes negative input, for which std::pow with a fractional
    // exponent would give NaN.
    if (c <= 0.0031308f) return c * 12.92f;
    return 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

}  // namespace

Color Color::linear() const {
    return {ToLinear(r), ToLinear(g), ToLinear(b), a};
}

Color Color::gamma() const {
    return {ToGamma(r), ToGamma(g), ToGamma(b), a};
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    float max = Mathf::Max(Mathf::Max(rgb.r, rgb.g), rgb.b);
    float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    if (rgb.r == max) {
        sector = (rgb.g - rgb.b) / delta;
    } else if (rgb.g == max) {
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h = sector / 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives sector -0.5, so h is -0.083 and
    // wraps to 0.917.
    if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    if (s <= 0.0f) {
        float c = hdr ? v : Mathf::Clamp01(v);
        return {c, c, c, 1.0f};
    }
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Rounding can let Repeat return exactly 1, making h 6; the modulo brings that back to sector
    // 0.
    int sector = static_cast<int>(std::floor(h)) % 6;
    float f = h - std::floor(h);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    Color c;
    switch (sector) {
        case 0:
            c = {v, t, p, 1.0f};
            break;
        case 1:
            c = {q, v, p, 1.0f};
            break;
        case 2:
            c = {p, v, t, 1.0f};
            break;
        case 3:
            c = {p, q, v, 1.0f};
            break;
        case 4:
            c = {t, p, v, 1.0f};
            break;
        default:
            c = {v, p, q, 1.0f};
            break;
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

}  // namespace engine
