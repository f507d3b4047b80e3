/*
 * Watches a scroll view frame by frame, asks for more content when the view is held past its end,
 * and supplies the layout arithmetic for sizing and placing list content. Update runs the
 * scrollbar fade, then CheckOutRange, which measures view and content and gets the allowed travel
 * from GetPositionRange; the answer drives a timer and a one-shot flag that decide when the event
 * fires. The sizing functions form a second, static group: CaculateLayoutSize picks the grid or
 * the single-line sum, raises it to the visible size and resizes the content rect.
 */
#include "ui/controls/ScrollRectAdjust.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

using engine::RectTransform;
using engine::Vector2;

namespace {

// Seconds since startup as text, appended to the error logs so that repeats of one message can be
// told apart.
std::string RealTime() {
    return engine::text::ToString(engine::Time::realtimeSinceStartup());
}

// floor(value) as a 32-bit integer, clamped to its range, with NaN as 0: a
// float outside the range has no integer value to convert to.
int32_t FloorToInt32(float value) {
    if (std::isnan(value)) return 0;
    // Double holds both int32 limits exactly. As a float, 2147483647 would round up to 2147483648,
    // which the final cast could not represent.
    const double floored = std::floor(static_cast<double>(value));
    return static_cast<int32_t>(
        std::clamp(floored, static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max())));
}

Vector2 SizeOf(const RectTransform* rect) {
    engine::Rect r = rect->rect();
    return Vector2(r.width, r.height);
}

}  // namespace

// The flag is set before the listeners run, so Update sends no second request for the same pull. A
// call from outside during a pull uses up that pull's request too.
void ScrollRectAdjust::InvokeRequestMoreContensEvent() {
    hasSendEvent = true;
    requestMoreContensEvent.Invoke();
}

// Also starts the very first countdown: the time left begins at 0, and until this raises it
// UpdateAutoHide leaves the alpha alone.
void ScrollRectAdjust::ResetAutoHideTimeLeft() {
    autoHideScrollIntervalTimeLeft = autoHideScrollInterval;
}

// Keeps a scroll view that is already assigned, but if either rect is missing both are taken again
// from the scroll view, so the two stay a matching pair.
void ScrollRectAdjust::Reset() {
    if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
    if (scrollRect && (!scrollRectRectTransform || !contentRectTransform)) {
        scrollRectRectTransform = RectTransform::Of(scrollRect->transform());
        contentRectTransform = scrollRect->content();
    }
}

// Measures afresh on each call, so a content rect that has just grown is judged by its new size.
// Only the far end of an enabled axis is tested: the range minimum for horizontal, the maximum for
// vertical. With any reference missing the answer is false and the cached sizes keep their old
// values.
bool ScrollRectAdjust::CheckOutRange() {
    if (!scrollRect || !scrollRectRectTransform || !contentRectTransform) return false;
    RectTransform* content = contentRectTransform.Get();
    scrollRectSize = SizeOf(scrollRectRectTransform.Get());
    contentSize = SizeOf(content);
    // Plain difference, negative when the content is smaller than the view. For an enabled axis
    // GetPositionRange then overwrites its component with the travel, which is at least 0.
    contentSizeOffset = contentSize - scrollRectSize;
    if (RectTransform* live = scrollRect->content())
        currentContentPosition = live->anchoredPosition();

    bool horizontalOut = false;
    bool verticalOut = false;
    if (scrollRect->horizontal) {
        GetPositionRange(contentHorizontalPositionRange, contentSizeOffset.x,
                         anchorPositionOffset.x, pivotPositionOffset.x, scrollRectSize.x,
                         contentSize.x, content->anchorMin().x, content->anchorMax().x,
                         content->pivot().x);
        // With a minimum of -600 and an offset of 10, a content at x = -615 is 15 units past the
        // end and counts; at -605 it does not.
        horizontalOut =
            contentHorizontalPositionRange.x - currentContentPosition.x > minOutRangeOffset;
    }
    if (scrollRect->vertical) {
        GetPositionRange(contentVerticalPositionRange, contentSizeOffset.y, anchorPositionOffset.y,
                         pivotPositionOffset.y, scrollRectSize.y, contentSize.y,
                         content->anchorMin().y, content->anchorMax().y, content->pivot().y);
        // Vertical content moves up towards its end, so the sign is reversed: with a maximum of
        // 600, y = 615 is 15 units out.
        verticalOut = currentContentPosition.y - contentVerticalPositionRange.y > minOutRangeOffset;
    }
    return horizontalOut || verticalOut;
}

void ScrollRectAdjust::Update() {
    // Comes before the scroll view check, so the fade also runs when no scroll view is assigned.
    UpdateAutoHide();
    if (!scrollRect) return;
    if (RectTransform* live = scrollRect->content())
        currentContentPosition = live->anchoredPosition();
    inOutRangeState = CheckOutRange();
    if (inOutRangeState) {
        // Unscaled time, so a pull is still timed while the game's time scale is 0.
        currentOutRangeRangeTime += engine::Time::unscaledDeltaTime();
        if (currentOutRangeRangeTime > minOutRangeDuration && !hasSendEvent)
            InvokeRequestMoreContensEvent();
    } else {
        // One frame back in range restarts the duration from zero and allows the next request.
        currentOutRangeRangeTime = 0.0f;
        hasSendEvent = false;
    }
}

// Counts down and turns the time left into an alpha. The frame that crosses zero still gets
// through and writes alpha 0; later frames return early, leaving the alpha for others to set.
void ScrollRectAdjust::UpdateAutoHide() {
    if (!autoHideScrollbarCanvasGroup || autoHideScrollIntervalTimeLeft <= 0.0f) return;
    autoHideScrollIntervalTimeLeft -= engine::Time::unscaledDeltaTime();
    const float t = autoHideScrollIntervalTimeLeft;
    float alpha;
    // With a fade time of 1, the bar is opaque until 1 second is left, and 0.25 seconds left gives
    // alpha 0.25. A fade time of 0 skips the division and switches straight from 1 to 0.
    if (t > autoHideFadeTime)
        alpha = 1.0f;
    else if (autoHideFadeTime <= 0.0f)
        alpha = 0.0f;
    else
        alpha = std::clamp(t / autoHideFadeTime, 0.0f, 1.0f);
    autoHideScrollbarCanvasGroup->SetAlpha(alpha);
}

// A scroll view needs exactly one enabled direction. With both enabled the error is logged and
// Horizontal returned, with neither it is logged and Vertical returned; a null view gives Vertical
// without a log.
ScrollRectAdjust::Axis ScrollRectAdjust::GetScrollRectDirectionAxis(
    const engine::ScrollRect* scrollRect) {
    if (!scrollRect) return Axis::Vertical;
    if (scrollRect->horizontal == scrollRect->vertical)
        engine::Debug::LogError(scrollRect->gameObject()->name() + "-> Unknow scroll Direction " +
                                RealTime());
    return scrollRect->horizontal ? Axis::Horizontal : Axis::Vertical;
}

float ScrollRectAdjust::GetVectorAxisValue(Axis axis, const Vector2& vectorValue) {
    return axis == Axis::Horizontal ? vectorValue.x : vectorValue.y;
}

float ScrollRectAdjust::GetElementSizeValue(Axis axis,
                                            const engine::LayoutElement* layoutElementPreset) {
    if (!layoutElementPreset) return 0.0f;
    return axis == Axis::Horizontal ? layoutElementPreset->minWidth()
                                    : layoutElementPreset->minHeight();
}

// Convenience form that reads sizes, anchors and pivot from the rects and drops the intermediate
// offsets. A missing rect gives the range (0, 0).
void ScrollRectAdjust::GetPositionRange(Vector2& range, const RectTransform* scrollRect,
                                        const RectTransform* scrollContent, Axis axis) {
    if (!scrollRect || !scrollContent) {
        range = Vector2::zero;
        return;
    }
    float free = 0.0f;
    float anchorOffset = 0.0f;
    float pivotOffset = 0.0f;
    const Vector2 view = SizeOf(scrollRect);
    const Vector2 content = SizeOf(scrollContent);
    GetPositionRange(range, free, anchorOffset, pivotOffset, GetVectorAxisValue(axis, view),
                     GetVectorAxisValue(axis, content),
                     GetVectorAxisValue(axis, scrollContent->anchorMin()),
                     GetVectorAxisValue(axis, scrollContent->anchorMax()),
                     GetVectorAxisValue(axis, scrollContent->pivot()));
}

// Works out the range as if the content were centred in the view, then shifts it for the actual
// anchors and pivot. For a view of 400, content of 1000 and anchors and pivot at 1: travel is 600,
// the centred range is (-300, 300), the anchor offset is -200 and the pivot offset 500, so the
// result is (0, 600). With anchors and pivot at 0 it is (-600, 0).
void ScrollRectAdjust::GetPositionRange(Vector2& range, float& freeMoveSizeOffset,
                                        float& anchorPositionOffset, float& pivotPositionOffset,
                                        float scrollRectSizeValue, float contentSizeValue,
                                        float contentAnchorMin, float contentAnchorMax,
                                        float contentPivot) {
    // Content smaller than the view has no travel, so both ends of the range meet at the position
    // that centres it.
    freeMoveSizeOffset = std::max(contentSizeValue - scrollRectSizeValue, 0.0f);
    range = Vector2(-0.5f * freeMoveSizeOffset, 0.5f * freeMoveSizeOffset);
    // Distance from the anchor reference point to the view's centre. For stretched anchors that
    // point lies between min and max in proportion to the pivot.
    anchorPositionOffset =
        scrollRectSizeValue * ((0.5f - contentAnchorMin) * (1.0f - contentPivot) +
                               (0.5f - contentAnchorMax) * contentPivot);
    pivotPositionOffset = contentSizeValue * (contentPivot - 0.5f);
    const float shift = anchorPositionOffset + pivotPositionOffset;
    range.x += shift;
    range.y += shift;
}

// Tests one end per call: the minimum if checkMinRange is set, otherwise the maximum. Being
// exactly maxOffset past the end does not count. The range and offsets are filled in whatever the
// answer.
bool ScrollRectAdjust::CheckAnchorPositionRange(Vector2& range, float& freeMoveSizeOffset,
                                                float& anchorPositionOffset,
                                                float& pivotPositionOffset, float currentPosition,
                                                float maxOffset, bool checkMinRange,
                                                float scrollRectSizeValue, float contentSizeValue,
                                                float contentAnchorMin, float contentAnchorMax,
                                                float contentPivot) {
    GetPositionRange(range, freeMoveSizeOffset, anchorPositionOffset, pivotPositionOffset,
                     scrollRectSizeValue, contentSizeValue, contentAnchorMin, contentAnchorMax,
                     contentPivot);
    return checkMinRange ? maxOffset < range.x - currentPosition
                         : maxOffset < currentPosition - range.y;
}

// Sizes the scroll view's own content along its scroll axis, with the view's rect as the lower
// limit.
float ScrollRectAdjust::CaculateLayoutSize(int32_t elementCount, engine::LayoutGroup* layoutGroup,
                                           const engine::LayoutElement* layoutElementPreset,
                                           const engine::ScrollRect* scrollRect,
                                           float additionLayoutSize) {
    if (!scrollRect) return 0.0f;
    // Asked before the ambiguity check below so that a view with both or neither direction enabled
    // is logged; it then returns 0 and the content keeps its size.
    const Axis axis = GetScrollRectDirectionAxis(scrollRect);
    if (scrollRect->horizontal == scrollRect->vertical) return 0.0f;
    return CaculateLayoutSize(elementCount, layoutGroup, layoutElementPreset, axis,
                              scrollRect->content(), additionLayoutSize,
                              RectTransform::Of(scrollRect->transform()));
}

// The size is returned and, if contentRect is given, also applied to it. The error paths return 0
// before that, leaving the rect untouched.
float ScrollRectAdjust::CaculateLayoutSize(int32_t elementCount, engine::LayoutGroup* layoutGroup,
                                           const engine::LayoutElement* layoutElementPreset,
                                           Axis axis, RectTransform* contentRect,
                                           float additionLayoutSize,
                                           const RectTransform* limitShowAreaRect) {
    if (!layoutGroup) {
        engine::Debug::LogError("target layoutGroup is null.  " + RealTime());
        return 0.0f;
    }
    float size = 0.0f;
    if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(layoutGroup)) {
        // The preset's minimum sizes take precedence over the grid's cell size, and
        // GetMinLayoutSize writes the chosen size back into the grid.
        const Vector2 cell = layoutElementPreset ? Vector2(layoutElementPreset->minWidth(),
                                                           layoutElementPreset->minHeight())
                                                 : grid->cellSize();
        size = GetMinLayoutSize(elementCount, cell, grid, axis, additionLayoutSize);
    } else {
        if (!layoutElementPreset) {
            engine::Debug::LogError("target layoutElementPreset is null.  " + RealTime());
            return 0.0f;
        }
        auto* line = dynamic_cast<engine::HorizontalOrVerticalLayoutGroup*>(layoutGroup);
        const float spacing = line ? line->spacing() : 0.0f;
        const float element = GetElementSizeValue(axis, layoutElementPreset);
        const float n = static_cast<float>(elementCount);
        // There is one gap fewer than there are elements: 5 elements of 100 with spacing 10 and
        // padding 20 need 20 + 40 + 500 = 560.
        size = GetPaddingValue(layoutGroup, axis) + additionLayoutSize +
               (spacing * (n - 1.0f) + element * n);
    }
    // Keeps a short list from making the content smaller than the visible area.
    if (limitShowAreaRect)
        size = std::max(size, GetVectorAxisValue(axis, SizeOf(limitShowAreaRect)));
    if (contentRect)
        contentRect->SetSizeWithCurrentAnchors(axis == Axis::Horizontal
                                                   ? RectTransform::Axis::Horizontal
                                                   : RectTransform::Axis::Vertical,
                                               size);
    return size;
}

// Finds how many cells fit across the scroll axis, then sums the lines along it. The width across
// comes from the grid's own rect, so that rect must already have its final cross size.
float ScrollRectAdjust::GetMinLayoutSize(int32_t elementCount, const Vector2& cellSize,
                                         engine::GridLayoutGroup* grid, Axis axis,
                                         float additionLayoutSize) {
    grid->SetCellSize(cellSize);
    const Vector2 own = SizeOf(RectTransform::Of(grid->transform()));
    const Vector2 spacing = grid->spacing();
    const engine::RectOffset& padding = grid->padding();
    const bool vertical = axis == Axis::Vertical;
    const float crossLength = vertical ? own.x : own.y;
    const float crossCell = vertical ? cellSize.x : cellSize.y;
    const float crossSpacing = vertical ? spacing.x : spacing.y;
    const float crossPadding =
        static_cast<float>(vertical ? padding.horizontal() : padding.vertical());
    // The last cell has no gap after it, hence the one added spacing: length 340, padding 20, cell
    // 100 and spacing 10 give 330 / 110 = 3. A zero divisor gives infinity or NaN, which
    // FloorToInt32 turns into a valid integer.
    int perLine =
        FloorToInt32((crossLength - crossPadding + crossSpacing) / (crossCell + crossSpacing));
    // A grid too narrow for one cell still lays its cells out one per line.
    if (perLine < 1) perLine = 1;
    // A part-filled last line takes full space: 10 elements at 3 per line make 4 lines.
    const int lines =
        static_cast<int>(std::ceil(static_cast<float>(elementCount) / static_cast<float>(perLine)));
    const float mainSpacing = vertical ? spacing.y : spacing.x;
    const float mainCell = vertical ? cellSize.y : cellSize.x;
    return GetPaddingValue(grid, axis) + additionLayoutSize +
           (static_cast<float>(lines - 1) * mainSpacing + mainCell * static_cast<float>(lines));
}

float ScrollRectAdjust::GetMinLayoutSize(int32_t elementCount, float elementSize,
                                         float elementSpace, float layoutPadding) {
    const float n = static_cast<float>(elementCount);
    return (n - 1.0f) * elementSpace + n * elementSize + layoutPadding;
}

// Inverse of the single-line GetMinLayoutSize: 5 elements of 100 with spacing 10 and padding 20
// take 560, and (560 - 20 + 10) / 110 gives 5 back. At 559 the quotient falls below 5 and the
// count is 4.
int32_t ScrollRectAdjust::GetMaxElementCount(float layoutSize, float elementSize,
                                             float elementSpace, float layoutPadding) {
    // No step from one element to the next: no count to give.
    const float step = elementSize + elementSpace;
    if (!(step > 0.0f)) return 0;
    return FloorToInt32((layoutSize - layoutPadding + elementSpace) / step);
}

float ScrollRectAdjust::GetPaddingValue(const engine::LayoutGroup* gridLayoutGroup, Axis axis) {
    if (!gridLayoutGroup) return 0.0f;
    const engine::RectOffset& padding = gridLayoutGroup->padding();
    return static_cast<float>(axis == Axis::Horizontal ? padding.horizontal() : padding.vertical());
}

// Places an element by its line, not by its exact offset. elementIndex counts from 0, while line
// counts from 1.
float ScrollRectAdjust::CacualteNormalizedPosition(int32_t elementIndex, int32_t totalElementCount,
                                                   int32_t singleLineElementCount) {
    // No lines to place an element on: the start of the list.
    if (totalElementCount <= 0 || singleLineElementCount <= 0) return 0.0f;
    const float perLine = static_cast<float>(singleLineElementCount);
    const int lines = static_cast<int>(std::ceil(static_cast<float>(totalElementCount) / perLine));
    const int line = static_cast<int>(std::ceil(static_cast<float>(elementIndex + 1) / perLine));
    const int half = lines / 2;
    const float value = line < half ? static_cast<float>(line - 1) / static_cast<float>(lines)
                                    : static_cast<float>(line) / static_cast<float>(lines);
    return std::clamp(value, 0.0f, 1.0f);
}
