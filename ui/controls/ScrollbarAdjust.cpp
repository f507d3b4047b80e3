/*
 * Hides a scrollbar's own handle and shows a clone that the pointer can move directly, with a
 * transparent area enlarging the bar across its axis. The drag flag sets which way data flows in
 * Update: while it is on, the clone's position is written to the scrollbar value; while it is off,
 * the value places the clone. The pointer methods move and clamp the clone, and the value follows
 * in the next Update. Start has to build the clone first, since Update disables the component
 * without it.
 */
#include "ui/controls/ScrollbarAdjust.h"

#include <algorithm>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using Direction = engine::Scrollbar::Direction;

namespace {

// With anchors and pivot here, an anchored position of 0 is the middle of the parent and the size
// delta is the actual size, which the offset arithmetic below relies on.
const Vector2 kCentre(0.5f, 0.5f);

// A copy of the handle's object beside it, with its image drawn again.
RectTransform* CopyHandle(RectTransform* handle) {
    engine::GameObject* copy =
        engine::Object::Instantiate(handle->gameObject(), handle->parent(), false);
    // Start disables the handle's image before copying, so the copy would otherwise be invisible.
    if (auto* image = copy->GetComponent<engine::Image>()) image->SetEnabled(true);
    return RectTransform::Of(copy->transform());
}

void Centre(RectTransform* rect) {
    rect->SetAnchorMin(kCentre);
    rect->SetAnchorMax(kCentre);
    rect->SetPivot(kCentre);
}

}  // namespace

bool ScrollbarAdjust::IsVertical() const {
    return scrollbar && scrollbar->axis() == 1;
}

Vector2 ScrollbarAdjust::BarSize() const {
    if (!scrollBarRect) return Vector2::zero;
    engine::Rect r = scrollBarRect->rect();
    return Vector2(r.width, r.height);
}

float ScrollbarAdjust::HandleSize() const {
    return scrollbar ? scrollbar->size() : 0.0f;
}

// Signed distance of the handle's centre from the bar's middle, as a fraction of the bar length.
// With a handle size of 0.2, value 1 gives 0.5 * 0.8 = 0.4.
float ScrollbarAdjust::OffsetPercent() const {
    return (scrollbar ? scrollbar->value() - 0.5f : 0.0f) * (1.0f - HandleSize());
}

float ScrollbarAdjust::OffsetValue(float offset, float length) const {
    return offset / length / (1.0f - HandleSize()) + 0.5f;
}

float ScrollbarAdjust::MaxOffsetValue() const {
    return (1.0f - HandleSize()) * 0.5f;
}

void ScrollbarAdjust::Reset() {
    scrollbar = GetComponent<engine::Scrollbar>();
    if (scrollbar) {
        handle = scrollbar->handleRect();
        scrollBarRect = RectTransform::Of(scrollbar->transform());
    }
}

void ScrollbarAdjust::Start() {
    if (!handle) return;
    if (auto* image = handle->GetComponent<engine::Image>()) image->SetEnabled(false);

    if (!expandArea) {
        RectTransform* area = CopyHandle(handle.Get());
        // Only the alpha is set to 0; the image stays enabled, so the area is present but unseen.
        if (auto* image = area->GetComponent<engine::Image>())
            image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        area->gameObject()->SetName(kExpandAreaName);
        expandArea = area;
    }
    RectTransform* area = expandArea.Get();
    Centre(area);
    area->SetAnchoredPosition(Vector2::zero);
    area->SetRotation(engine::Quaternion::identity);
    area->SetLocalScale(Vector3::one);
    const Vector2 bar = BarSize();
    // Grows across the scroll axis only: a vertical bar of 20 by 400 with a factor of 3 gets an
    // area of 60 by 400.
    area->SetSizeDelta(IsVertical() ? Vector2(bar.x * expandScrollBarAreaValue, bar.y)
                                    : Vector2(bar.x, bar.y * expandScrollBarAreaValue));

    UpdateCloneHandle();
}

// Creates the clone on first use and afterwards refreshes its size, so it follows the scrollbar's
// handle size as the content changes. A size of 0.25 on a bar 400 long gives a handle 100 long.
void ScrollbarAdjust::UpdateCloneHandle() {
    if (!targetCloneHandle) {
        if (!handle) return;
        RectTransform* clone = CopyHandle(handle.Get());
        // The scrollbar's target graphic becomes the visible clone in place of the hidden handle.
        if (scrollbar) scrollbar->SetTargetGraphic(clone->GetComponent<engine::Image>());
        targetCloneHandle = clone;
    }
    RectTransform* clone = targetCloneHandle.Get();
    Centre(clone);
    clone->SetRotation(engine::Quaternion::identity);
    clone->SetLocalScale(Vector3::one);
    const Vector2 bar = BarSize();
    const float size = HandleSize();
    clone->SetSizeDelta(IsVertical() ? Vector2(bar.x, bar.y * size) : Vector2(bar.x * size, bar.y));
}

void ScrollbarAdjust::Update() {
    if (!targetCloneHandle || !scrollbar || !scrollBarRect) {
        SetEnabled(false);
        return;
    }
    UpdateCloneHandle();
    RectTransform* clone = targetCloneHandle.Get();
    targetAnchorPosition = clone->anchoredPosition();
    const Vector2 bar = BarSize();
    const bool vertical = IsVertical();
    const float length = vertical ? bar.y : bar.x;
    const Direction direction = scrollbar->direction();

    if (drag) {
        // Offset in the direction of rising value, so the two reversed directions change sign.
        float a = 0.0f;
        switch (direction) {
            case Direction::BottomToTop:
                a = targetAnchorPosition.y;
                break;
            case Direction::TopToBottom:
                a = -targetAnchorPosition.y;
                break;
            case Direction::LeftToRight:
                a = targetAnchorPosition.x;
                break;
            case Direction::RightToLeft:
                a = -targetAnchorPosition.x;
                break;
        }
        // A handle that fills the bar has no travel: the value stays.
        if (length > 0.0f && HandleSize() < 1.0f) scrollbar->SetValue(OffsetValue(a, length));
    } else {
        // On a bar of 400 with handle size 0.2, value 1 gives 160: y = 160 for BottomToTop and y =
        // -160 for TopToBottom.
        const float o = OffsetPercent() * length;
        const bool forward =
            direction == Direction::BottomToTop || direction == Direction::LeftToRight;
        const float along = forward ? o : -o;
        if (vertical)
            targetAnchorPosition.y = along;
        else
            targetAnchorPosition.x = along;
        clone->SetAnchoredPosition(targetAnchorPosition);
    }
}

// Puts the clone on the bar's centre line and limits it to half the free travel either way, which
// keeps the value computed in Update within 0 to 1.
void ScrollbarAdjust::ClampHandle() {
    if (!targetCloneHandle) return;
    RectTransform* clone = targetCloneHandle.Get();
    Vector2 p = clone->anchoredPosition();
    const Vector2 bar = BarSize();
    const float travel = 1.0f - HandleSize();
    if (IsVertical()) {
        const float limit = bar.y * travel / 2.0f;
        // The absolute values keep the lower bound below the upper one, as std::clamp requires,
        // even if a handle size above 1 makes the travel negative.
        p = Vector2(0.0f, std::clamp(p.y, -std::fabs(limit), std::fabs(limit)));
    } else {
        const float limit = bar.x * travel / 2.0f;
        p = Vector2(std::clamp(p.x, -std::fabs(limit), std::fabs(limit)), 0.0f);
    }
    targetAnchorPosition = p;
    clone->SetAnchoredPosition(p);
}

// Screen coordinates are used directly as a world position, so the two spaces must coincide, as on
// a screen-space overlay canvas. The pivot is central, so the clone centres on the pointer.
void ScrollbarAdjust::MoveCloneTo(const Vector2& screenPosition) {
    if (targetCloneHandle)
        targetCloneHandle->SetPosition(Vector3(screenPosition.x, screenPosition.y, 0.0f));
}

// Pressing moves the handle to the pointer at once, without waiting for a drag.
void ScrollbarAdjust::OnPointerDown(engine::PointerEventData& eventData) {
    drag = true;
    MoveCloneTo(eventData.position);
    ClampHandle();
}

void ScrollbarAdjust::OnDrag(engine::PointerEventData& eventData) {
    MoveCloneTo(eventData.position);
    ClampHandle();
}

// Leaves drag set; it is cleared in OnPointerUp.
void ScrollbarAdjust::OnEndDrag(engine::PointerEventData& eventData) {
    MoveCloneTo(eventData.position);
    ClampHandle();
}

void ScrollbarAdjust::OnPointerUp(engine::PointerEventData& eventData) {
    MoveCloneTo(eventData.position);
    // From the next Update on, the scrollbar value places the clone again.
    drag = false;
    ClampHandle();
}
