/*
 * Holds a value between two limits and shows it through the anchors of a fill rect and a handle
 * rect. Set is the single path for changing the value: it clamps, redraws and then notifies if
 * asked. Presses and drags both go through UpdateDrag, which converts the screen point to a
 * fraction of the track and hands it to SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Slider::fillRect() const {
    return fill_.Get();
}
RectTransform* Slider::handleRect() const {
    return handle_.Get();
}
void Slider::SetFillRect(RectTransform* rect) {
    SetFillRectRef(Ref<RectTransform>(rect));
}
void Slider::SetHandleRect(RectTransform* rect) {
    SetHandleRectRef(Ref<RectTransform>(rect));
}
void Slider::SetFillRectRef(const Ref<RectTransform>& rect) {
    fill_ = rect;
    UpdateVisuals();
}
void Slider::SetHandleRectRef(const Ref<RectTransform>& rect) {
    handle_ = rect;
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    minValue_ = std::isfinite(v) ? v : 0.0f;
    // Applies the new limit to the current value: raising the minimum to 0.5 moves a value of 0.2
    // up to 0.5 and raises the event.
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    maxValue_ = std::isfinite(v) ? v : 1.0f;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    if (!std::isfinite(v)) v = minValue_;
    // The limits may be given in either order: a minimum of 10 and a maximum of 0 clamp to 0..10.
    const float lo = Mathf::Min(minValue_, maxValue_), hi = Mathf::Max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by, so the position counts as the start.
    if (minValue_ == maxValue_) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, std::isfinite(v) ? v : 0.0f));
}

void Slider::Set(float v, bool sendCallback) {
    const float clamped = Clamp(v);
    if (clamped == value_) {
        UpdateVisuals();
        return;
    }
    // Stored and drawn before the event, so listeners that read the slider see the new value.
    value_ = clamped;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

// At a normalized value of 0.25 the fill spans 0..0.25 and the handle sits at 0.25. Reversed, the
// fill spans 0.75..1 and the handle sits at 0.75. The anchors on the other axis are read back and
// kept.
void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fill_.Get()) {
        Vector2 aMin = fill->anchorMin(), aMax = fill->anchorMax();
        if (reverse()) {
            aMin[a] = 1.0f - n;
            aMax[a] = 1.0f;
        } else {
            aMin[a] = 0.0f;
            aMax[a] = n;
        }
        fill->SetAnchorMin(aMin);
        fill->SetAnchorMax(aMax);
    }
    if (RectTransform* handle = handle_.Get()) {
        Vector2 aMin = handle->anchorMin(), aMax = handle->anchorMax();
        aMin[a] = aMax[a] = reverse() ? 1.0f - n : n;
        handle->SetAnchorMin(aMin);
        handle->SetAnchorMax(aMax);
    }
}

void Slider::OnEnable() {
    // Brings the stored value within the limits without raising the event, and redraws even if it
    // did not change.
    Set(value_, false);
}

void Slider::UpdateDrag(const Vector2& screenPosition) {
    RectTransform* track = nullptr;
    // The handle's parent serves as the track; the fill's parent stands in when there is no handle
    // or its parent is not a RectTransform.
    if (RectTransform* h = handle_.Get()) track = dynamic_cast<RectTransform*>(h->parent());
    if (!track) {
        if (RectTransform* f = fill_.Get()) track = dynamic_cast<RectTransform*>(f->parent());
    }
    if (!track) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, screenPosition, local)) {
        return;
    }
    const Rect r = track->rect();
    const int a = axis();
    const float length = a == 0 ? r.width : r.height;
    if (length == 0.0f) return;
    // On a track 200 long that starts at -100, local -50 gives 50 / 200 = 0.25. No grab offset is
    // kept, so the value goes straight to the pointer.
    const float n = Mathf::Clamp01((local[a] - r.position()[a]) / length);
    SetNormalizedValue(reverse() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // Sets the value on the press itself, so a click without a drag is enough.
    if (eventData.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace engine
