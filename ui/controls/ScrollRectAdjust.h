#pragma once
// Sits beside a scroll view: raises requestMoreContensEvent once per pull
// when the content is held past its far end for a while, and fades a
// scrollbar out some seconds after the last reset. Its static operations
// are the layout arithmetic of scroll views: the travel range of a content
// rect, the scroll axis, the size a list of equal elements needs, how many
// fit, and a normalised position for an element.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class ScrollRectAdjust : public engine::MonoBehaviour {
public:
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };

    ScrollRectAdjust() { requestMoreContensEvent.SetOwner(this); }

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollRectRectTransform;
    engine::Ref<engine::RectTransform> contentRectTransform;
    engine::Event<> requestMoreContensEvent;
    bool inOutRangeState = false;
    // Seconds a pull must last before the request.
    float minOutRangeDuration = 0.5f;
    // UI units past the end that count as a pull.
    float minOutRangeOffset = 10.0f;

    void InvokeRequestMoreContensEvent();
    // Shows the scrollbar again for autoHideScrollInterval seconds.
    void ResetAutoHideTimeLeft();
    bool CheckOutRange();
    // Fills the references from the scroll view on this object, as adding
    // the component in the editor does.
    void Reset();

    static Axis GetScrollRectDirectionAxis(const engine::ScrollRect* scrollRect);
    static float GetVectorAxisValue(Axis axis, const engine::Vector2& vectorValue);
    static float GetElementSizeValue(Axis axis, const engine::LayoutElement* layoutElementPreset);
    // (min, max) anchored positions of the content along the axis.
    static void GetPositionRange(engine::Vector2& range, const engine::RectTransform* scrollRect,
                                 const engine::RectTransform* scrollContent, Axis axis);
    static void GetPositionRange(engine::Vector2& range, float& freeMoveSizeOffset,
                                 float& anchorPositionOffset, float& pivotPositionOffset,
                                 float scrollRectSizeValue, float contentSizeValue,
                                 float contentAnchorMin, float contentAnchorMax,
                                 float contentPivot);
    static bool CheckAnchorPositionRange(engine::Vector2& range, float& freeMoveSizeOffset,
                                         float& anchorPositionOffset, float& pivotPositionOffset,
                                         float currentPosition, float maxOffset, bool checkMinRange,
                                         float scrollRectSizeValue, float contentSizeValue,
                                         float contentAnchorMin, float contentAnchorMax,
                                         float contentPivot);
    static float CaculateLayoutSize(int32_t elementCount, engine::LayoutGroup* layoutGroup,
                                    const engine::LayoutElement* layoutElementPreset,
                                    const engine::ScrollRect* scrollRect, float additionLayoutSize);
    static float CaculateLayoutSize(int32_t elementCount, engine::LayoutGroup* layoutGroup,
                                    const engine::LayoutElement* layoutElementPreset, Axis axis,
                                    engine::RectTransform* contentRect, float additionLayoutSize,
                                    const engine::RectTransform* limitShowAreaRect);
    static float GetMinLayoutSize(int32_t elementCount, float elementSize, float elementSpace,
                                  float layoutPadding);
    static int32_t GetMaxElementCount(float layoutSize, float elementSize, float elementSpace,
                                      float layoutPadding);
    static float GetPaddingValue(const engine::LayoutGroup* gridLayoutGroup, Axis axis);
    static float CacualteNormalizedPosition(int32_t elementIndex, int32_t totalElementCount,
                                            int32_t singleLineElementCount);

protected:
    void Update() override;

private:
    static float GetMinLayoutSize(int32_t elementCount, const engine::Vector2& cellSize,
                                  engine::GridLayoutGroup* gridLayoutGroup, Axis axis,
                                  float additionLayoutSize);
    void UpdateAutoHide();

    bool hasSendEvent = false;
    float currentOutRangeRangeTime = 0.0f;
    engine::Vector2 scrollRectSize;
    engine::Vector2 contentSize;
    engine::Vector2 contentSizeOffset;
    engine::Vector2 contentHorizontalPositionRange;
    engine::Vector2 contentVerticalPositionRange;
    engine::Vector2 currentContentPosition;
    engine::Vector2 anchorPositionOffset;
    engine::Vector2 pivotPositionOffset;
    float autoHideFadeTime = 1.0f;
    float autoHideScrollInterval = 5.0f;
    float autoHideScrollIntervalTimeLeft = 0.0f;
    engine::Ref<engine::CanvasGroup> autoHideScrollbarCanvasGroup;

    friend struct UiControlRegistrar;
};
