#pragma once
// A view that moves its content rect inside a viewport by drag and scroll
// wheel. Past the content's edges it rubber-bands while dragged and springs
// back (Elastic), stops hard (Clamped) or lets go (Unrestricted); released,
// the content keeps its velocity, decaying by decelerationRate per second.
// Normalised positions run 0..1 from the bottom-left of the scrollable
// range; scrollbars follow the position and move it.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() { onValueChanged.SetOwner(this); }

    RectTransform* content() const;
    const Ref<RectTransform>& contentRef() const { return content_; }
    void SetContent(RectTransform* content);
    void SetContentRef(const Ref<RectTransform>& content) { content_ = content; }
    // The visible area; the scroll rect's own rect when not set.
    RectTransform* viewport() const;
    const Ref<RectTransform>& viewportRef() const { return viewport_; }
    void SetViewport(RectTransform* viewport);
    void SetViewportRef(const Ref<RectTransform>& viewport) { viewport_ = viewport; }
    RectTransform* viewRect() const;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the spring back takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the velocity left after one second.
    float decelerationRate = 0.135f;
    // Units per wheel step.
    float scrollSensitivity = 1.0f;

    // Units per second of the content's anchored position.
    const Vector2& velocity() const { return velocity_; }
    void SetVelocity(const Vector2& v) { velocity_ = v; }
    bool isDragging() const { return dragging_; }

    Scrollbar* horizontalScrollbar() const;
    const Ref<Scrollbar>& horizontalScrollbarRef() const { return hBar_; }
    void SetHorizontalScrollbar(Scrollbar* bar);
    void SetHorizontalScrollbarRef(const Ref<Scrollbar>& bar);
    Scrollbar* verticalScrollbar() const;
    const Ref<Scrollbar>& verticalScrollbarRef() const { return vBar_; }
    void SetVerticalScrollbar(Scrollbar* bar);
    void SetVerticalScrollbarRef(const Ref<Scrollbar>& bar);

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void StopMovement() { velocity_ = Vector2::zero; }

    // Raised with the normalised position whenever the content moved.
    Event<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void LateUpdate() override;

    // How far the content would need to move (in anchored units) to sit
    // within the view after moving by `delta`; zero when unrestricted.
    Vector2 CalculateOffset(const Vector2& delta) const;
    // The pull back of `overStretching` units past an edge of a view
    // `viewSize` long: shrinks as the stretch grows.
    static float RubberDelta(float overStretching, float viewSize);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateBounds() const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void UpdateScrollbars(const Vector2& offset);
    void EnsureLayoutHasRebuilt() const;
    void WireScrollbar(Ref<Scrollbar>& slot, const Ref<Scrollbar>& bar, int axis);

    struct Box {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
        friend bool operator==(const Box&, const Box&) = default;
    };

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> hBar_;
    Ref<Scrollbar> vBar_;
    uint32_t hBarListener_ = 0;
    uint32_t vBarListener_ = 0;

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    mutable Box viewBounds_;
    mutable Box contentBounds_;
    Box prevViewBounds_;
    Box prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace engine
