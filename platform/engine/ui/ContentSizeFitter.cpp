/*
 * Resizes a rect to its content when the layout pass calls the two SetLayout methods, each
 * handling one axis through Fit. A changed mode, enabling and disabling do not resize at once but
 * mark the rect for a rebuild.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (mode == horizontalFit_) return;
    horizontalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (mode == verticalFit_) return;
    verticalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) {
        LayoutRebuilder::MarkLayoutForRebuild(rt);
    }
}

void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    // Leaves the size on this axis as it is.
    if (mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    // The cast relies on Axis numbering horizontal 0 and vertical 1, as the callers of Fit do.
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine
