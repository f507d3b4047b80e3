/*
 * Turns drag events into a content position and a page number, then eases the content to that page
 * once the drag is over. Pointer down notes the starting page, Drag moves the content and
 * recomputes nowPage, and EndDrag adds a flick step only if the page is still the starting one.
 * Update stays out while draging is set, so the two never move the content in the same phase.
 * Positions are measured from the resting position stored in Awake.
 */
#include "game/select/SelectType1.h"

#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

void SelectType1::Awake() {
    const int width = engine::Screen::width();
    // A screen 1600 pixels wide gives 0.5, so with moveScale 3 a drag of 10 pixels moves the
    // content 15 units. A width of zero falls back to 1.
    screenScale = width > 0 ? 800.0f / static_cast<float>(width) : 1.0f;
    if (engine::RectTransform* content = rectTransfrom.Get()) oldAnchoredPosition = content->anchoredPosition();
}

int32_t SelectType1::ClampPage(int32_t page) const {
    // An empty pager (no pages) rests on page 0 rather than on page -1.
    if (page > maxPage - 1) page = maxPage - 1;
    if (page < 0) page = 0;
    return page;
}

void SelectType1::OnPointerDown(engine::PointerEventData&) { oldPage = nowPage; }

void SelectType1::OnPointerUp(engine::PointerEventData&) {}

void SelectType1::OnDrag(engine::PointerEventData& eventData) { Drag(eventData.delta, eventData.dragging); }

void SelectType1::OnEndDrag(engine::PointerEventData&) { EndDrag(); }

void SelectType1::Drag(const engine::Vector2& delta, bool dragging) {
    engine::RectTransform* content = rectTransfrom.Get();
    if (!content) return;
    engine::Vector2 pos = content->anchoredPosition();
    // Pages zero apart cannot be told apart: the page stays.
    if (pageDistance != 0.0f) {
        // Content moves left as pages go up, hence the minus sign: an offset of -700 with pages
        // 1280 apart is about -0.55, rounds to -1 and gives page 1. The position is the one before
        // this event's delta.
        if (moveX) nowPage = -engine::Mathf::RoundToInt((pos.x - oldAnchoredPosition.x) / pageDistance);
        if (moveY) nowPage = -engine::Mathf::RoundToInt((pos.y - oldAnchoredPosition.y) / pageDistance);
    }
    nowPage = ClampPage(nowPage);
    if (moveX) pos.x += screenScale * moveScale * delta.x;
    if (moveY) pos.y += screenScale * moveScale * delta.y;
    if (fixLimit) {
        // With three pages 1280 apart the offset is held between -2560 and 0.
        const float span = pageDistance * static_cast<float>(maxPage - 1);
        if (moveX) {
            if (pos.x - oldAnchoredPosition.x < -span) pos.x = oldAnchoredPosition.x - span;
            if (pos.x - oldAnchoredPosition.x > 0.0f) pos.x = oldAnchoredPosition.x;
        }
        if (moveY) {
            if (pos.y - oldAnchoredPosition.y < -span) pos.y = oldAnchoredPosition.y - span;
            if (pos.y - oldAnchoredPosition.y > 0.0f) pos.y = oldAnchoredPosition.y;
        }
    }
    content->SetAnchoredPosition(pos);
    draging = dragging;
    vec = delta;
}

void SelectType1::EndDrag() {
    draging = false;
    if (nowPage != oldPage) return;
    int32_t page = nowPage;
    if (moveX) {
        // A last delta of -60 passes the default threshold of 50 and goes one page forward; on the
        // last page the clamp below undoes that step.
        if (vec.x > movePageByDragSpeed) page -= 1;
        else if (vec.x < -movePageByDragSpeed) page += 1;
        nowPage = page;
    }
    if (moveY) {
        if (vec.y > movePageByDragSpeed) page -= 1;
        else if (vec.y < -movePageByDragSpeed) page += 1;
        nowPage = page;
    }
    if (page < 0 || page > maxPage - 1) nowPage = ClampPage(page);
}

void SelectType1::Update() {
    engine::RectTransform* content = rectTransfrom.Get();
    if (draging || !content) return;
    // Clamping keeps a long frame from overshooting the target.
    const float t = engine::Mathf::Clamp01(moveSpeed * engine::Time::deltaTime());
    const float page = pageDistance * static_cast<float>(nowPage);
    engine::Vector2 pos = content->anchoredPosition();
    if (moveX) pos = engine::Vector2::Lerp(pos, {oldAnchoredPosition.x - page, oldAnchoredPosition.y}, t);
    if (moveY) pos = engine::Vector2::Lerp(pos, {oldAnchoredPosition.x, oldAnchoredPosition.y - page}, t);
    content->SetAnchoredPosition(pos);
}
