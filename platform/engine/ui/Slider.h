#pragma once
// A value between a minimum and a maximum (whole numbers if asked), shown
// by a fill rect and a handle rect along its direction; pressing or
// dragging sets the value from the pointer and raises `onValueChanged`.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Slider() { onValueChanged.SetOwner(this); }

    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    float value() const { return value_; }
    // Clamped to min..max (rounded with wholeNumbers); raises onValueChanged
    // on change.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0..1 between min and max.
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);

    RectTransform* fillRect() const;
    const Ref<RectTransform>& fillRectRef() const { return fill_; }
    void SetFillRectRef(const Ref<RectTransform>& rect);
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const;
    const Ref<RectTransform>& handleRectRef() const { return handle_; }
    void SetHandleRectRef(const Ref<RectTransform>& rect);
    void SetHandleRect(RectTransform* rect);

    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool reverse() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }
    float Clamp(float v) const;
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const Vector2& screenPosition);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
};

}  // namespace engine
