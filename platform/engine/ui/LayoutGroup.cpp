/*
 * Gathers the children a layout group arranges and does the arithmetic for placing them. The
 * horizontal input pass refills the child list, which then stays as it is until the next such
 * pass. Derived groups store their totals per axis, ask for a start offset and place children from
 * the left or top edge.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return RectTransform::Of(transform());
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Cleared before the null check, so a group without a rect ends up with an empty list and not
    // a stale one.
    rectChildren_.clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    for (Transform* child : rt->children()) {
        auto* c = RectTransform::Of(child);
        if (!c || !c->gameObject()->activeInHierarchy() || LayoutUtility::IgnoresLayout(c)) {
            continue;
        }
        rectChildren_.push_back(c);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalAlignment(childAlignment_) : VerticalAlignment(childAlignment_);
}

// With a width of 100, left padding 10, horizontal padding 20 in total and content of 40, the
// surplus is 40; an alignment factor of 0.5 starts the content at 10 + 20 = 30. When the content
// does not fit, the surplus is negative and any factor above 0 moves the start back past the
// padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding =
        static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float required = requiredSpaceWithoutPadding + padding;
    const RectTransform* rt = rectTransform();
    const float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.0f;
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) +
           surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    if (!rect) return;
    rect->SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    if (!rect) return;
    // Passes the current size delta on as the size, so only the position is meant to change.
    SetChildAlongAxis(rect, axis, pos, rect->sizeDelta()[axis]);
}

}  // namespace engine
