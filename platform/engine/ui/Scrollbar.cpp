/*
 * Moves a handle rect along its parent by setting its anchors from a value and a size, and turns
 * drags back into values. Changes to the value pass through Set, which brings the number into
 * range, snaps it, redraws and then notifies. A drag runs the other way: OnBeginDrag stores where
 * the handle was grabbed, and UpdateDrag subtracts that offset before it works out a new value.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Scrollbar::handleRect() const {
    return handle_.Get();
}
void Scrollbar::SetHandleRect(RectTransform* handle) {
    SetHandleRectRef(Ref<RectTransform>(handle));
}
void Scrollbar::SetHandleRectRef(const Ref<RectTransform>& handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Scrollbar::SetSize(float size) {
    size_ = std::isfinite(size) ? Mathf::Clamp01(size) : 0.0f;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps < 0 ? 0 : steps;
    // Snaps the current value to the new steps, which can itself raise onValueChanged.
    Set(value_, true);
}

void Scrollbar::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool sendCallback) {
    float v = std::isfinite(value) ? Mathf::Clamp01(value) : 0.0f;
    if (numberOfSteps_ > 1) {
        // N steps leave N - 1 intervals: with 5 steps, 0.3 * 4 = 1.2 rounds to 1 and gives 0.25.
        const float steps = static_cast<float>(numberOfSteps_ - 1);
        v = std::round(v * steps) / steps;
    }
    // A listener that sets the same value again ends here, so it causes no second event.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handle_.Get();
    if (!handle) return;
    const int a = axis();
    Vector2 aMin = handle->anchorMin(), aMax = handle->anchorMax();
    // Only the part the handle leaves free is travel. With size 0.2 and value 0.25 the movement is
    // 0.2, so the anchors are 0.2..0.4, or 0.6..0.8 when reversed.
    const float movement = value_ * (1.0f - size_);
    if (reverseValue()) {
        aMin[a] = 1.0f - movement - size_;
        aMax[a] = 1.0f - movement;
    } else {
        aMin[a] = movement;
        aMax[a] = movement + size_;
    }
    handle->SetAnchorMin(aMin);
    handle->SetAnchorMax(aMax);
}

void Scrollbar::OnEnable() {
    UpdateVisuals();
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    // Cleared first, so a press outside the handle drags it by its centre and no earlier grab
    // lingers.
    offset_ = Vector2::zero;
    RectTransform* handle = handle_.Get();
    if (!handle || eventData.button != InputButton::Left || !IsInteractable()) return;
    Vector2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.pressPosition) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.pressPosition,
                                                                 local)) {
        offset_ = local - handle->rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData.position);
}

void Scrollbar::UpdateDrag(const Vector2& screenPosition) {
    RectTransform* handle = handle_.Get();
    auto* container = handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
    if (!container) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, screenPosition,
                                                                  local)) {
        return;
    }
    const Rect r = container->rect();
    const int a = axis();
    // Where the handle's low edge would be with the grab point kept.
    const float handleLength = (a == 0 ? r.width : r.height) * size_;
    // In a container 200 wide that starts at -100, size 0.2 makes the handle 40 long. A pointer at
    // local 0 with no offset gives 0 - 20 + 100 = 80, and 80 of the 160 remaining is value 0.5.
    const float lowEdge = local[a] - offset_[a] - handleLength * 0.5f - r.position()[a];
    const float remaining = (a == 0 ? r.width : r.height) * (1.0f - size_);
    // A handle that fills the bar has no travel to divide by.
    if (remaining <= 0.0f) return;
    const float v = lowEdge / remaining;
    SetValue(reverseValue() ? 1.0f - v : v);
}

}  // namespace engine
