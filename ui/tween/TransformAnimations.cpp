/*
 * Gives the looping transform animations one shared start and stop, while each subclass supplies
 * how its value is set and tweened.
 */
#include "ui/tween/TransformAnimations.h"

#include "tween/TransformShortcuts.h"
#include "tween/Tweening.h"
#include "tween/UiShortcuts.h"

void TransformAnimation::StartTween() {
    engine::RectTransform* rect = item.Get();
    if (!rect) return;
    // Kill comes first, or a running tween could overwrite the start value; Apply comes before
    // Animate because the tween sets out from the current value.
    tween::Kill(rect->GetHandle());
    Apply(*rect, startValue);
    Animate(*rect).SetLoops(loopCount, loopType).SetUpdate(true).SetEase(easeType).SetDelay(delay);
}

// Stops every tween on the rectangle, including ones started by other components; OnDestroy comes
// here too.
void TransformAnimation::EndTween() {
    if (engine::RectTransform* rect = item.Get()) tween::Kill(rect->GetHandle());
}

void AnchorPositionAnimation::Apply(engine::RectTransform& rect, const engine::Vector3& value) {
    rect.SetAnchoredPosition3D(value);
}
tween::Tween AnchorPositionAnimation::Animate(engine::RectTransform& rect) {
    return tween::AnchorPos3D(&rect, endValue, duration);
}

void RotationAnimation::Apply(engine::RectTransform& rect, const engine::Vector3& value) {
    rect.SetLocalEulerAngles(value);
}
tween::Tween RotationAnimation::Animate(engine::RectTransform& rect) {
    // rotateMode is passed on to the tween; Apply sets the start angles directly and does not use
    // it.
    return tween::LocalRotate(&rect, endValue, duration, rotateMode);
}

void ScaleAnimation::Apply(engine::RectTransform& rect, const engine::Vector3& value) {
    rect.SetLocalScale(value);
}
tween::Tween ScaleAnimation::Animate(engine::RectTransform& rect) {
    return tween::Scale(&rect, endValue, duration);
}
