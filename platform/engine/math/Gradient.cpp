/*
 * Stores colour and alpha keys as two separate tracks and samples each at the same clamped time.
 * SetKeys puts both tracks in time order, which the binary search in Sample relies on; both
 * constructors go through it. Evaluate joins the two results into one colour.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// Shared by colour and alpha keys: finds the keys around t and mixes them,
// or, in Fixed mode, takes the first key at or after t.
template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // The two returns above leave t strictly between the first and last times, so the search finds
    // a key that has one before it, and next - 1 is valid.
    auto next = std::lower_bound(keys.begin(), keys.end(), t,
                                 [](const Key& k, float v) { return k.time < v; });
    // Of keys sharing a time the search finds the first, so such a pair makes a hard step: with
    // times 0, 0.5, 0.5, 1, t = 0.5 returns the second key, and anything just later blends from
    // the third.
    if (mode == GradientMode::Fixed || next->time == t) return get(*next);
    const Key& prev = *(next - 1);
    float span = next->time - prev.time;
    // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
    float f = span > 0.0f ? (t - prev.time) / span : 1.0f;
    Value a = get(prev), b = get(*next);
    return a + (b - a) * f;
}

}  // namespace

Gradient::Gradient() {
    SetKeys({{Color::white, 0.0f}, {Color::white, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode mode_)
    : mode(mode_) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    // Clamping comes before sorting, so times 1.5 and 1.2 both become 1 and keep the order they
    // were given in.
    for (auto& k : colorKeys) k.time = Mathf::Clamp01(k.time);
    for (auto& k : alphaKeys) k.time = Mathf::Clamp01(k.time);
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    // Carries just the operators Sample needs, and leaves out the colour keys' own alpha, which
    // has no effect on the result.
    struct Rgb {
        float r, g, b;
        Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
        Rgb operator-(const Rgb& o) const { return {r - o.r, g - o.g, b - o.b}; }
        Rgb operator*(float f) const { return {r * f, g * f, b * f}; }
    };
    Rgb rgb = Sample(colorKeys_, t, mode, Rgb{1.0f, 1.0f, 1.0f}, [](const GradientColorKey& k) {
        return Rgb{k.color.r, k.color.g, k.color.b};
    });
    float alpha =
        Sample(alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

bool operator==(const Gradient& a, const Gradient& b) {
    if (a.mode != b.mode || a.colorKeys().size() != b.colorKeys().size() ||
        a.alphaKeys().size() != b.alphaKeys().size()) {
        return false;
    }
    for (size_t i = 0; i < a.colorKeys().size(); ++i) {
        // Color's == allows a small tolerance; ExactlyEquals makes any difference in a key count,
        // including its unused alpha.
        if (a.colorKeys()[i].time != b.colorKeys()[i].time ||
            !a.colorKeys()[i].color.ExactlyEquals(b.colorKeys()[i].color)) {
            return false;
        }
    }
    for (size_t i = 0; i < a.alphaKeys().size(); ++i) {
        if (a.alphaKeys()[i].time != b.alphaKeys()[i].time ||
            a.alphaKeys()[i].alpha != b.alphaKeys()[i].alpha) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
