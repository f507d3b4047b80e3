#pragma once
// Lays children out in one row or one column: spacing between them,
// whether the group sets their widths and heights (from their layout
// sizes) and whether they expand to share the free space. Along the main
// axis sizes go from minimum towards preferred as room allows, then grow
// by flexible share; across it each child fills the inner size or keeps
// its own, placed by the child alignment.

#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { Set(spacing_, spacing); }
    bool childForceExpandWidth() const { return forceExpandWidth_; }
    void SetChildForceExpandWidth(bool v) { Set(forceExpandWidth_, v); }
    bool childForceExpandHeight() const { return forceExpandHeight_; }
    void SetChildForceExpandHeight(bool v) { Set(forceExpandHeight_, v); }
    bool childControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool v) { Set(controlWidth_, v); }
    bool childControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool v) { Set(controlHeight_, v); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    ChildSizes GetChildSizes(RectTransform* child, int axis, bool controlSize,
                             bool forceExpand) const;

    float spacing_ = 0.0f;
    bool forceExpandWidth_ = true;
    bool forceExpandHeight_ = true;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    // Child sizes from the input pass, reused by the set pass of that axis.
    std::vector<ChildSizes> sizes_[2];
};

}  // namespace engine
