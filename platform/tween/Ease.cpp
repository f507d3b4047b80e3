/*
 * Computes the easing curves, each a plain function of one time value, and converts the enums to
 * and from their names. The tables are indexed by enum value, so a new entry has to take the same
 * place in the enum and in its tables. The curves expect t within 0..1, which Evaluate ensures by
 * clamping before it calls through the table.
 */
#include "tween/Ease.h"

#include <array>
#include <cmath>

namespace tween {
namespace {

constexpr float kPi = 3.14159265358979f;
// Overshoot of the Back family (about 10% past the end) and the periods of
// the Elastic family: the values designers are used to.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// The Elastic curves multiply this by 10t, so one swing takes 0.3 of the time; the InOut form uses
// 20t with a period of 4.5, or 0.225 of the time.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

float Pow(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

template <int N>
float InPow(float t) {
    return Pow(t, N);
}
template <int N>
float OutPow(float t) {
    return 1.0f - Pow(1.0f - t, N);
}
// The halves meet at 0.5: for N = 3 the first gives 4 * 0.125 = 0.5 at the middle, the second 1 -
// 1/2.
template <int N>
float InOutPow(float t) {
    if (t < 0.5f) return Pow(2.0f, N - 1) * Pow(t, N);
    return 1.0f - Pow(-2.0f * t + 2.0f, N) / 2.0f;
}

float Linear(float t) {
    return t;
}
float InSine(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float OutSine(float t) {
    return std::sin(t * kPi / 2.0f);
}
float InOutSine(float t) {
    return -(std::cos(kPi * t) - 1.0f) / 2.0f;
}
float InQuad(float t) {
    return detail::InQuadCurve(t);
}
float OutQuad(float t) {
    return detail::OutQuadCurve(t);
}
float InOutQuad(float t) {
    return InOutPow<2>(t);
}

float InExpo(float t) {
    return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
float OutExpo(float t) {
    // At t = 1 the formula gives 1 - 2^-10, about 0.999, so without the special case the value
    // would stop just short of its end.
    return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}
float InOutExpo(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                    : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
}

// Needs t <= 1: beyond it the root of a negative number gives NaN.
float InCirc(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
float OutCirc(float t) {
    return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
}
float InOutCirc(float t) {
    return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                    : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
}

// Dips below 0 before it rises: t = 0.5 gives 0.338 - 0.425, about -0.088, so whatever takes the
// value must cope with fractions outside 0..1.
float InBack(float t) {
    return (kBack + 1.0f) * t * t * t - kBack * t * t;
}
float OutBack(float t) {
    float u = t - 1.0f;
    return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
    if (t < 0.5f) {
        float u = 2.0f * t;
        return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
    }
    float u = 2.0f * t - 2.0f;
    return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
}

float InElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
}
// Swings past the end: at t = 0.15 the sine is 1 and the result 1 + 2^-1.5, about 1.35.
float OutElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
}
float InOutElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s = std::sin((20.0f * t - 11.125f) * kElasticInOut);
    return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * s) / 2.0f
                    : (std::exp2(-20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
}

// Four arcs of one parabola that meet at 1, which works because n = d * d. The later branches
// shift t to the middle of their arc and add the height of the dip there. For t = 0.5 the second
// arc applies: t becomes -0.045 and the result 0.0156 + 0.75, about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                    : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
}

// Both tables are indexed by the enum; the static_asserts keep them in step.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
    "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
    "InOutQuart",  "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
    "InOutExpo",   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
    "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
    "InOutBounce",
};
// A name left out would leave the last element empty and stop the build here; two names swapped
// further up would not.
static_assert(kNames.back() == "InOutBounce");

constexpr std::array<std::string_view, 3> kLoopTypes = {"Restart", "Yoyo", "Incremental"};
constexpr std::array<std::string_view, 2> kRotateModes = {"Fast", "FastBeyond360"};

template <class Enum, size_t N>
std::optional<Enum> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<Enum>(i);
    return std::nullopt;
}

}  // namespace

namespace detail {
// Evaluate answers Linear, InQuad and OutQuad without the table, but they keep their places so
// that the later indexes hold.
float (*const kEaseFunctions[kEaseCount])(float) = {
    Linear,    InSine,      OutSine,     InOutSine, InQuad,    OutQuad,     InOutQuad,
    InPow<3>,  OutPow<3>,   InOutPow<3>, InPow<4>,  OutPow<4>, InOutPow<4>, InPow<5>,
    OutPow<5>, InOutPow<5>, InExpo,      OutExpo,   InOutExpo, InCirc,      OutCirc,
    InOutCirc, InBack,      OutBack,     InOutBack, InElastic, OutElastic,  InOutElastic,
    InBounce,  OutBounce,   InOutBounce,
};
}

// A value outside the enum, such as one cast from a bad number, gives an empty view instead of a
// read past the table.
std::string_view EaseName(Ease ease) {
    auto index = static_cast<size_t>(ease);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

// Case counts: "OutQuad" is found at index 5, "outquad" gives nullopt.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

std::string_view LoopTypeName(LoopType type) {
    auto index = static_cast<size_t>(type);
    return index < kLoopTypes.size() ? kLoopTypes[index] : std::string_view{};
}

std::optional<LoopType> LoopTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kLoopTypes.size(); ++i) {
        if (kLoopTypes[i] == name) return static_cast<LoopType>(i);
    }
    return std::nullopt;
}

}  // namespace tween

namespace tween {

std::string_view RotateModeName(RotateMode mode) {
    auto index = static_cast<size_t>(mode);
    return index < kRotateModes.size() ? kRotateModes[index] : std::string_view{};
}

std::optional<RotateMode> RotateModeFromName(std::string_view name) {
    return FromName<RotateMode>(kRotateModes, name);
}

}  // namespace tween
