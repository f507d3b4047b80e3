#pragma once
// A bar with a handle that covers `size` of it and sits at `value` (0..1)
// along its direction; dragging the handle sets the value (in steps when
// numberOfSteps > 1) and raises `onValueChanged`. Scroll views drive it.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Scrollbar() { onValueChanged.SetOwner(this); }

    float value() const { return value_; }
    // Clamped to 0..1 and snapped to steps; raises onValueChanged on change.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return size_; }
    void SetSize(float size);
    // 0 or 1 for a continuous value.
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    RectTransform* handleRect() const;
    const Ref<RectTransform>& handleRectRef() const { return handle_; }
    void SetHandleRectRef(const Ref<RectTransform>& handle);
    void SetHandleRect(RectTransform* handle);

    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool reverseValue() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    Event<float> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const Vector2& screenPosition);

    float value_ = 0.0f;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handle_;
    // Where in the handle the drag took hold, in the handle's local units
    // from its centre.
    Vector2 offset_;
};

}  // namespace engine
