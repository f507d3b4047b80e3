#pragma once
// A drag pager: the player drags the content, the page under the content
// becomes the current page, and on release the content eases to that page;
// a quick flick that did not cross a page boundary moves one page.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/PageSelect.h"

class SelectType1 : public PageSelect,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    bool draging = false;
    // Content units per pointer pixel, before the screen scale.
    float moveScale = 3.0f;
    // Easing rate toward the page position, per second.
    float moveSpeed = 5.0f;
    // Flick threshold in pixels of the last drag event.
    float movePageByDragSpeed = 50.0f;
    engine::Ref<engine::RectTransform> rectTransfrom;
    bool moveX = true;
    bool moveY = false;
    bool fixLimit = false;
    float pageDistance = 1280.0f;
    engine::Vector2 vec;
    engine::Vector2 oldAnchoredPosition;
    int32_t oldPage = 0;
    // 800 / screen width in pixels.
    float screenScale = 0.0f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // The drag and release steps with the event's values, as the handlers
    // apply them.
    void Drag(const engine::Vector2& delta, bool dragging);
    void EndDrag();

    void Awake() override;
    void Update() override;

private:
    int32_t ClampPage(int32_t page) const;
};
