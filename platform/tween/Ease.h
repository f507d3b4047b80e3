#pragma once
// The easing functions of the tween library: pure functions that map a
// normalised time 0..1 to an eased fraction (0 at 0, 1 at 1; Back and Elastic
// overshoot in between). Also the loop kinds and the names by which scene
// files spell eases and loop types.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tween {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The ease every tween gets unless told otherwise: OutQuad, fast at the
// start and settling gently, which suits UI movement. Sequences, delayed
// calls and shakes run Linear by default, since their time is a schedule
// rather than a movement.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// What happens when a loop ends and another follows. Restart jumps back to
// the start value; Yoyo plays the next loop backwards; Incremental starts
// the next loop from where the last one ended (each loop adds the change).
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

// How a rotation given as Euler angles is reached. Fast takes the shortest
// way and never turns more than a full turn; FastBeyond360 moves each angle
// by the plain difference of the numbers, so 0 to 720 spins twice.
enum class RotateMode : uint8_t { Fast, FastBeyond360 };

namespace detail {
extern float (*const kEaseFunctions[kEaseCount])(float);
inline float InQuadCurve(float t) {
    return t * t;
}
inline float OutQuadCurve(float t) {
    return t * (2.0f - t);
}
}  // namespace detail

// Eased fraction for time t. Values of t outside 0..1 are clamped.
inline float Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) t = 0.0f;  // also catches NaN
    if (t > 1.0f) t = 1.0f;
    // The default ease and the plainest ones without a call through the
    // table: these are what most tweens of a frame run.
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return detail::InQuadCurve(t);
        case Ease::OutQuad:
            return detail::OutQuadCurve(t);
        default:
            break;
    }
    auto index = static_cast<unsigned>(ease);
    return index < static_cast<unsigned>(kEaseCount) ? detail::kEaseFunctions[index](t) : t;
}

// Names as written in scene files ("OutQuad"); unknown names give nullopt.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view LoopTypeName(LoopType type);
std::optional<LoopType> LoopTypeFromName(std::string_view name);
std::string_view RotateModeName(RotateMode mode);
std::optional<RotateMode> RotateModeFromName(std::string_view name);

}  // namespace tween
