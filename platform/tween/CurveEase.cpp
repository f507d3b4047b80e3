/*
 * Wraps a copy of the curve as an easing function, so the caller's curve object need not stay
 * alive.
 */
#include "tween/Tween.h"

#include "engine/log/Debug.h"

namespace tween {

std::function<float(float)> CurveEase(const engine::AnimationCurve& curve) {
    if (curve.length() == 0) {
        engine::Debug::LogWarning("Tween: ease curve has no keys; easing linearly");
        return [](float t) { return t; };
    }
    return [curve](float t) { return curve.Evaluate(t); };
}

}  // namespace tween
