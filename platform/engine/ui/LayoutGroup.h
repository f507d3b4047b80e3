#pragma once
// Base of the layout groups: the padding and child alignment, the list of
// children that take part (active, not ignoring layout), the totals the
// group reports as its own layout sizes, and the helpers that place a
// child from the parent's left or top edge. Any setting change marks the
// layout for rebuild.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& padding) { Set(padding_, padding); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { Set(childAlignment_, alignment); }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    RectTransform* rectTransform() const;
    // The children laid out by the last horizontal input pass.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Where content of `requiredSpaceWithoutPadding` starts along `axis`
    // for the child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Places `rect` at `pos` from the left (axis 0) or top (axis 1) edge,
    // with `size` or keeping its own size.
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos);

    template <class V>
    void Set(V& field, const V& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
};

}  // namespace engine
