/*
 * Moves a content rect in response to dragging, the wheel, scrollbars and its own momentum. Input
 * handlers place the content at once; LateUpdate then measures the drag velocity or applies spring
 * and inertia, and finally updates the scrollbars and raises the event if something differs from
 * the last recorded state. All of this works on two cached boxes in the view's local space.
 * UpdateBounds must refresh them after the content moves and before CalculateOffset or the
 * normalised positions are worked out.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* ScrollRect::content() const {
    return content_.Get();
}
void ScrollRect::SetContent(RectTransform* content) {
    content_ = Ref<RectTransform>(content);
}
RectTransform* ScrollRect::viewport() const {
    return viewport_.Get();
}
void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = Ref<RectTransform>(viewport);
}
// Null when no viewport is set and the own transform is not a rect; UpdateBounds then leaves the
// boxes as they are.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

Scrollbar* ScrollRect::horizontalScrollbar() const {
    return hBar_.Get();
}
Scrollbar* ScrollRect::verticalScrollbar() const {
    return vBar_.Get();
}
void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    SetHorizontalScrollbarRef(Ref<Scrollbar>(bar));
}
void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    SetVerticalScrollbarRef(Ref<Scrollbar>(bar));
}
void ScrollRect::SetHorizontalScrollbarRef(const Ref<Scrollbar>& bar) {
    WireScrollbar(hBar_, bar, 0);
}
void ScrollRect::SetVerticalScrollbarRef(const Ref<Scrollbar>& bar) {
    WireScrollbar(vBar_, bar, 1);
}

// Swaps the bar in `slot` and moves the listener with it. The old listener has to go before the
// slot is overwritten, or the old bar would keep driving this view. A listener id of 0 means
// nothing is wired. `bar` may be the slot itself, as in OnEnable.
void ScrollRect::WireScrollbar(Ref<Scrollbar>& slot, const Ref<Scrollbar>& bar, int axis) {
    uint32_t& listener = axis == 0 ? hBarListener_ : vBarListener_;
    if (Scrollbar* old = slot.Get(); old && listener) old->onValueChanged.RemoveListener(listener);
    listener = 0;
    slot = bar;
    // The next LateUpdate brings the new bar to the current position.
    hasPrev_ = false;
    if (Scrollbar* b = slot.Get()) {
        // The callback holds a Ref and looks it up on each call instead of keeping a bare `this`.
        Ref<ScrollRect> self(this);
        listener = b->onValueChanged.AddListener([self, axis](float v) {
            if (ScrollRect* s = self.Get()) s->SetNormalizedPosition(v, axis);
        });
    }
}

// Pending layout could still resize or move the content, so it is run before positions are
// measured.
void ScrollRect::EnsureLayoutHasRebuilt() const {
    if (UiSystem* ui = UiSystem::Get(); ui && ui->HasDirtyLayout())
        LayoutRebuilder::RebuildPending();
}

// Const because the position getters call it; the boxes are mutable caches. The content's world
// corners are brought into view space and boxed, so a scaled or rotated content is measured by the
// area it covers there.
void ScrollRect::UpdateBounds() const {
    const RectTransform* view = viewRect();
    if (!view) return;
    const Rect vr = view->rect();
    viewBounds_ = {vr.min(), vr.max()};
    const RectTransform* c = content_.Get();
    if (!c) {
        contentBounds_ = Box{};
        return;
    }
    Vector2 mn(Mathf::Infinity, Mathf::Infinity), mx(-Mathf::Infinity, -Mathf::Infinity);
    const Matrix4x4 toView = view->worldToLocalMatrix();
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector3 p = toView.MultiplyPoint3x4(corner);
        mn = Vector2::Min(mn, Vector2(p.x, p.y));
        mx = Vector2::Max(mx, Vector2(p.x, p.y));
    }
    if (!std::isfinite(mn.x) || !std::isfinite(mn.y) || !std::isfinite(mx.x) ||
        !std::isfinite(mx.y)) {
        mn = mx = Vector2::zero;
    }
    // Content smaller than the view counts as the view's size, placed by
    // its pivot, so it rests where the pivot says instead of at an edge.
    Vector2 size = mx - mn, center = (mn + mx) * 0.5f;
    // For a view from 0 to 100 and content from 0 to 40 with pivot 0, the excess is 60, the centre
    // moves from 20 to 50 and the box becomes 0 to 100. That matches the view, so nothing pulls
    // the content away.
    const Vector2 excess = viewBounds_.size() - size;
    const Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0.0f) {
            center[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = viewBounds_.size()[a];
        }
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Reads the cached boxes, so they must describe the content before `delta` is applied. With a view
// from 0 to 100 and content that would span 10 to 310, minOffset is -10: the content has to go
// back 10 to close the gap at the left. Gaps up to 0.001 count as none, which keeps rounding from
// starting a spring.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min + delta, mx = contentBounds_.max + delta;
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        const float maxOffset = viewBounds_.max[a] - mx[a];
        const float minOffset = viewBounds_.min[a] - mn[a];
        if (a == 0) {
            if (minOffset < -0.001f) {
                offset[a] = minOffset;
            } else if (maxOffset > 0.001f) {
                offset[a] = maxOffset;
            }
        } else {
            // Vertical lists start at the top: the top edge wins.
            if (maxOffset > 0.001f) {
                offset[a] = maxOffset;
            } else if (minOffset < -0.001f) {
                offset[a] = minOffset;
            }
        }
    }
    return offset;
}

// Gives the distance past the edge that is shown for a given overshoot; it grows ever more slowly
// and stays below the view size. An overshoot of 100 in a view of 200 gives (1 - 1 / 1.275) * 200,
// about 43. The zero check avoids a division by zero.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

// Locked axes keep their current value, so callers can pass a full position. The boxes are
// refreshed only after a real move.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // Pressing on coasting content stops it, even if no drag follows.
    velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    // The conversion leaves its output alone when it fails, so the start needs a defined value.
    pointerStartLocal_ = Vector2::zero;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                             pointerStartLocal_);
    // Drags are measured from this start and not summed step by step, so errors do not build up
    // and the content returns with the pointer.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != InputButton::Left || !isActiveAndEnabled() || !content_) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                  local)) {
        return;
    }
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The boxes reflect the content's present place, so the offset is asked for the step from
    // there to the wanted position.
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    // The content now sits exactly at the edge; elastic movement lets it out again by the damped
    // distance. `offset` points back inside, hence the subtraction.
    if (movementType == MovementType::Elastic) {
        for (int a = 0; a < 2; ++a) {
            if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], viewBounds_.size()[a]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel up moves the content down into view from the top.
    delta.y *= -1.0f;
    // A view with one axis takes the stronger wheel direction: (3, 1) in a vertical view scrolls
    // by 3, so a sideways wheel still works.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    // Lasts until the end of the next LateUpdate, where it makes the spring three times slower.
    if (eventData.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
    // Only clamped movement is limited here; elastic overshoot is left for the spring in
    // LateUpdate.
    if (movementType == MovementType::Clamped) {
        position += CalculateOffset(position - content_->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// Runs the per-frame motion in a fixed order: current bounds, spring or inertia, drag velocity,
// then change detection. Motion is skipped when no time has passed, which also protects the
// division by dt.
void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (dt > 0.0f) {
        if (!dragging_ && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
            Vector2 position = c->anchoredPosition();
            for (int a = 0; a < 2; ++a) {
                // Past an edge the spring replaces inertia on that axis. It starts from the
                // current velocity and stores its speed back, so the motion carries on smoothly
                // over frames.
                if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                    float speed = velocity_[a];
                    float smoothTime = elasticity;
                    if (scrolling_) smoothTime *= 3.0f;
                    const float current = c->anchoredPosition()[a];
                    position[a] = Mathf::SmoothDamp(current, current + offset[a], speed, smoothTime,
                                                    Mathf::Infinity, dt);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    velocity_[a] = speed;
                } else if (inertia) {
                    // The power makes the decay independent of frame rate. At a rate of 0.135,
                    // half a second leaves about 0.367 of the speed, so 1000 becomes 367. Decay
                    // alone would hardly reach zero, so speeds under 1 are cut off.
                    velocity_[a] *= std::pow(decelerationRate, dt);
                    if (std::fabs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
                    position[a] += velocity_[a] * dt;
                } else {
                    velocity_[a] = 0.0f;
                }
            }
            // Velocity can carry the step past an edge, so the step is cut back before it is
            // applied.
            if (movementType == MovementType::Clamped) {
                offset = CalculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            // prevPosition_ still holds the last recorded position because it is rewritten further
            // down. Blending evens out jerky pointer steps: at dt 0.02 the new speed counts for 20
            // percent.
            const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
            velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
        }
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        c->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        // A listener may have replaced or cleared the content, so it is fetched again before its
        // state is recorded.
        if (RectTransform* still = content_.Get()) {
            prevPosition_ = still->anchoredPosition();
            prevViewBounds_ = viewBounds_;
            prevContentBounds_ = contentBounds_;
            hasPrev_ = true;
        }
    }
    scrolling_ = false;
}

// The handle covers the visible share of the content and shrinks while overstretched: view 100 and
// content 400 give 0.25, or 0.2 with an offset of 20. The value is set without notifying, since
// the bar's listener would otherwise move the content in turn.
void ScrollRect::UpdateScrollbars(const Vector2& offset) {
    if (Scrollbar* h = hBar_.Get()) {
        const float cs = contentBounds_.size().x;
        h->SetSize(cs > 0.0f ? Mathf::Clamp01((viewBounds_.size().x - std::fabs(offset.x)) / cs)
                             : 1.0f);
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = vBar_.Get()) {
        const float cs = contentBounds_.size().y;
        v->SetSize(cs > 0.0f ? Mathf::Clamp01((viewBounds_.size().y - std::fabs(offset.y)) / cs)
                             : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    const float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
    // Content that fits leaves no range to divide by, so the answer is one of the two ends.
    if (cs <= vs || Mathf::Approximately(cs, vs)) {
        return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    }
    // Not clamped, so overstretched content reads below 0 or above 1. A view from 0 to 100 over
    // content from -150 to 250 gives 150 / 300 = 0.5.
    return (viewBounds_.min.x - contentBounds_.min.x) / (cs - vs);
}

// Measured from the bottom, so 1 means the top of the content is in view.
float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    const float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
    if (cs <= vs || Mathf::Approximately(cs, vs)) {
        return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    }
    return (viewBounds_.min.y - contentBounds_.min.y) / (cs - vs);
}

Vector2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// Finds where the content's lower edge belongs and shifts by the difference. With 300 hidden, a
// view starting at 0 and value 0.5, the edge belongs at -150; if it is at -60, the content moves
// by -90. It sets the position directly, so a locked axis moves too, and values outside 0..1 go
// past the edge.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.Get();
    if (!c || !std::isfinite(value)) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float minPosition = viewBounds_.min[axis] - value * hidden;
    Vector2 anchored = c->anchoredPosition();
    const float target = anchored[axis] + minPosition - contentBounds_.min[axis];
    // Tiny differences are ignored, so setting the present position again does not stop the
    // motion.
    if (std::fabs(anchored[axis] - target) > 0.01f) {
        anchored[axis] = target;
        c->SetAnchoredPosition(anchored);
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::OnEnable() {
    // Forces the next LateUpdate to refresh the bars and raise the event.
    hasPrev_ = false;
    if (Scrollbar* h = hBar_.Get(); h && !hBarListener_) WireScrollbar(hBar_, hBar_, 0);
    if (Scrollbar* v = vBar_.Get(); v && !vBarListener_) WireScrollbar(vBar_, vBar_, 1);
}

// Later drag events are ignored until a new drag begins. The scrollbar listeners stay wired.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero;
}

}  // namespace engine
