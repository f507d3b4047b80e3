/*
 * Turns pointer events into scale tweens on the object's own transform, with ScaleTo as the shared
 * last step.
 */
#include "ui/tween/ButtonScaleTween.h"

#include "tween/TransformShortcuts.h"

void ButtonScaleTween::OnPointerDown(engine::PointerEventData&) {
    ScaleTo(scaleTarget);
}
void ButtonScaleTween::OnPointerUp(engine::PointerEventData&) {
    ScaleTo(oldScale);
}
void ButtonScaleTween::OnPointerExit(engine::PointerEventData&) {
    ScaleTo(oldScale);
}

// Unscaled time keeps the press visible while the game clock is held at 0. Nothing is killed
// first, so tweens can overlap.
void ButtonScaleTween::ScaleTo(const engine::Vector3& scale) {
    tween::Scale(transform(), scale, tweenTime).SetEase(ease).SetUpdate(true);
}
