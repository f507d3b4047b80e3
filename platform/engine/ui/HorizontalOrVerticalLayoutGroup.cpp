/*
 * Adds up the children's sizes into the group's own layout input, then divides the group's real
 * size among them. For each axis CalcAlongAxis has to run before SetChildrenAlongAxis, which
 * reuses the sizes kept in sizes_ and the reported totals. Both tell the stacking axis from the
 * cross axis by the same test: along the stack sizes add up, across it the largest child counts.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    RectTransform* child, int axis, bool controlSize, bool forceExpand) const {
    ChildSizes s;
    if (!controlSize) {
        // An uncontrolled child counts with its current size as both minimum and preferred, which
        // leaves no range to interpolate; its flexible size stays 0 unless forceExpand raises it.
        s.min = child->sizeDelta()[axis];
        s.preferred = s.min;
    } else {
        const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(child, axis);
        s.min = sizes.min;
        s.preferred = sizes.preferred;
        s.flexible = sizes.flexible;
    }
    if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool controlSize = axis == 0 ? controlWidth_ : controlHeight_;
    const bool forceExpand = axis == 0 ? forceExpandWidth_ : forceExpandHeight_;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True on the cross axis: width (axis 0) in a column, height (axis 1) in a row.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    auto& sizes = sizes_[axis];
    sizes.clear();
    for (RectTransform* child : rectChildren()) {
        const ChildSizes s = GetChildSizes(child, axis, controlSize, forceExpand);
        sizes.push_back(s);
        if (alongOtherAxis) {
            totalMin = std::max(s.min + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    if (!alongOtherAxis && !rectChildren().empty()) {
        // The loop adds one spacing per child, one more than there are gaps: preferred sizes 50
        // and 80 with spacing 10 and padding 20 give 20 + 60 + 90 - 10 = 160.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const float size = axis == 0 ? rt->rect().width : rt->rect().height;
    const bool controlSize = axis == 0 ? controlWidth_ : controlHeight_;
    const bool forceExpand = axis == 0 ? forceExpandWidth_ : forceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    auto& sizes = sizes_[axis];
    // Children can change between passes only through a new input pass;
    // recompute when it was skipped.
    if (sizes.size() != children.size()) {
        sizes.clear();
        for (RectTransform* c : children)
            sizes.push_back(GetChildSizes(c, axis, controlSize, forceExpand));
    }

    if (alongOtherAxis) {
        const float innerSize =
            size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        for (size_t i = 0; i < children.size(); ++i) {
            const ChildSizes& s = sizes[i];
            // With size 200 and padding 20, a child of minimum 30 and preferred 100 gets 100, or
            // the full inner 180 if it is flexible. A minimum of 190 would still be kept and run
            // into the padding.
            const float required =
                Mathf::Clamp(innerSize, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(children[i], axis, start, required);
            } else {
                const float offsetInCell = (required - children[i]->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(children[i], axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float itemFlexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // With no flexible child the surplus stays empty and the block is aligned as a whole.
            // The preferred total includes the padding, which is taken off so that GetStartOffset
            // gets the content size alone, as on the cross axis.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding().horizontal()
                                                                        : padding().vertical()));
        } else {
            // Size 300 against preferred 160 leaves 140, so two children of flexible 1 grow by 70
            // each.
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        // A total minimum of 100, preferred 200 and size 150 give 0.5, so each child lands halfway
        // between its own two sizes. Below the total minimum the factor is 0 and the children
        // overflow at their minimum sizes. The check above avoids a division by zero.
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (size_t i = 0; i < children.size(); ++i) {
        const ChildSizes& s = sizes[i];
        float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp);
        childSize += s.flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(children[i], axis, pos, childSize);
        } else {
            // The child keeps its own size and is aligned inside its slot: slot 120, child 80 and
            // alignment 0.5 shift it by 20.
            const float offsetInCell = (childSize - children[i]->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(children[i], axis, pos + offsetInCell);
        }
        pos += childSize + spacing_;
    }
}

}  // namespace engine
