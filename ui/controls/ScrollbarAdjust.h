#pragma once
// Makes a thin scrollbar easy to grab and lets a press jump straight to a
// position: it hides the scrollbar's own handle, shows a copy of it that it
// places itself, and adds an invisible, thicker touch area. While pressed
// the copy follows the pointer and the value follows the copy; otherwise
// the copy follows the value.

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

class ScrollbarAdjust : public engine::MonoBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    static constexpr const char* kExpandAreaName = "ExpandScrollArea";

    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::RectTransform> scrollBarRect;
    engine::Ref<engine::RectTransform> handle;
    engine::Ref<engine::RectTransform> targetCloneHandle;
    engine::Vector2 targetAnchorPosition;
    engine::Ref<engine::RectTransform> expandArea;
    // Factor on the bar's thickness for the touch area.
    float expandScrollBarAreaValue = 1.0f;
    bool drag = false;

    // Offset of the handle's centre from the bar's centre, as a fraction of
    // the bar length.
    float OffsetPercent() const;
    float OffsetValue(float offset, float length) const;
    float MaxOffsetValue() const;
    void ClampHandle();
    // Fills the references from the scrollbar on this object, as adding the
    // component in the editor does.
    void Reset();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool IsVertical() const;
    engine::Vector2 BarSize() const;
    float HandleSize() const;
    void UpdateCloneHandle();
    void MoveCloneTo(const engine::Vector2& screenPosition);
};
