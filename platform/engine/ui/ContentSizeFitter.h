#pragma once
// Sizes its own rect to the minimum or preferred size of what is on it (a
// layout group's totals, a text's size), per axis, keeping its anchors.

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class RectTransform;

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
