/*
 * Two fractions drive the gauge: targetPercent, which FreshInfo derives from the value, and
 * currentPercent, which Update moves toward it frame by frame. The target image and target marker
 * jump at once, while RefreshDisplay redraws the label, fill, needle and colour as currentPercent
 * moves. FreshInfo divides by maxSlot, so Init, which sets it, comes first.
 */
#include "ui/controls/ImageSlot.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"

using engine::Vector3;

namespace {

Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void ImageSlot::Init(float max, float target) {
    currentSlot = 0.0f;
    maxSlot = max;
    targetSlot = target;
    // Init(200, 150) fills this image to 0.75, and FreshInfo leaves it there.
    if (targetMaxImage)
        targetMaxImage->SetFillAmount(maxSlot != 0.0f ? targetSlot / maxSlot : 0.0f);
    FreshInfo(0.0f, true);
}

void ImageSlot::FreshInfo(float currentValue, bool refreshImmediately) {
    // Kept unclamped for the label: with maxSlot 200, a value of 250 is stored as 250 while
    // targetPercent stops at 1.
    currentSlot = currentValue;
    // A gauge without a full scale shows empty rather than a NaN fraction.
    targetPercent = maxSlot != 0.0f ? std::clamp(currentValue / maxSlot, 0.0f, 1.0f) : 0.0f;
    if (currentTargetImage) currentTargetImage->SetFillAmount(targetPercent);
    PlacePole(targetPoleImage.Get(), targetPercent);
    if (refreshImmediately) {
        currentPercent = targetPercent;
        RefreshDisplay();
    }
}

void ImageSlot::ToggleFillTweening(const std::vector<engine::Ref<UITween>>& targetTweenArray,
                                   bool tweenFlag) {
    for (const auto& ref : targetTweenArray) {
        UITween* t = ref.Get();
        if (!t) continue;
        // The isTweening checks let Update call this every frame without restarting or hiding
        // again a tween already in the wanted state.
        if (tweenFlag && !t->isTweening)
            t->Show();
        else if (!tweenFlag && t->isTweening)
            t->SetHide();
    }
}

void ImageSlot::Update() {
    const bool warning =
        warningFillValue.x <= currentPercent && currentPercent <= warningFillValue.y;
    if (warningImage) {
        engine::Transform* t = warningImage->transform();
        if (warning) {
            if (t->localScale() != Vector3::one) t->SetLocalScale(Vector3::one);
            if (warningTimeLeft > 0.0f) {
                // The countdown runs only inside the band and is not refilled on leaving it, so
                // separate visits add up.
                warningTimeLeft -= engine::Time::deltaTime();
                if (warningTimeLeft <= 0.0f && warningTween && !warningTween->isTweening)
                    warningTween->Show();
            }
        } else if (t->localScale() != Vector3::zero) {
            t->SetLocalScale(Vector3::zero);
        }
    }

    // Exact equality relies on MoveTowards returning the target itself once it is within one step.
    if (currentPercent == targetPercent) {
        ToggleFillTweening(upFillTweening, false);
        ToggleFillTweening(downFillTweening, false);
        return;
    }
    // At the default speed a 0.016 s frame allows a step of 1.6, which covers the whole 0 to 1
    // range at once.
    currentPercent = engine::Mathf::MoveTowards(currentPercent, targetPercent,
                                                maxDelataSpeed * engine::Time::deltaTime());
    RefreshDisplay();
    if (currentPercent > targetPercent)
        ToggleFillTweening(downFillTweening, true);
    else
        ToggleFillTweening(upFillTweening, true);
}

std::string ImageSlot::Format(float value) const {
    return engine::text::ToString(value, strFormat);
}

void ImageSlot::RefreshDisplay() {
    if (text) {
        std::string label;
        // The first set flag wins, in the order percent, current, total. The percent label is the
        // bare fraction, so 0.25 is not scaled to 25.
        if (onlyShowPercent)
            label = Format(currentPercent) + trail;
        else if (onlyShowCurrent)
            label = Format(currentSlot) + trail;
        else if (onlyShowTotal)
            label = Format(targetSlot) + trail;
        else
            label = head + Format(currentSlot) + middle + Format(targetSlot) + trail;
        text->SetText(label);
    }
    if (currentImage) currentImage->SetFillAmount(currentPercent);
    PlacePole(currentPoleImage.Get(), currentPercent);
    // currentPercent can be below 0 on its way up from -1; clamping holds colour and needle at
    // their start meanwhile.
    const float f = std::clamp(currentPercent, 0.0f, 1.0f);
    if (colorChangeImage) {
        const engine::Color& a = normalColor;
        const engine::Color& b = warningColor;
        colorChangeImage->SetColor(engine::Color(a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f,
                                                 a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f));
    }
    if (rotationPointer) {
        rotationPointer->transform()->SetLocalRotation(engine::Quaternion::Euler(LerpUnclamped(
            targetRotationPointerStartRotation, targetRotationPointerEndRotation, f)));
    }
}

void ImageSlot::PlacePole(engine::Image* pole, float fraction) {
    if (!pole) return;
    pole->transform()->SetLocalPosition(LerpUnclamped(targetPoleStartLocalPosition,
                                                      targetPoleEndLocalPosition,
                                                      std::clamp(fraction, 0.0f, 1.0f)));
}
