#pragma once
// The drive/reverse switch of a touch throttle: choosing drive makes the
// touch button give +1 and lights the D image, choosing reverse gives -1
// and lights R. It starts in drive.

#include "controls/AxisTouchButton.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class DirCtrl : public engine::MonoBehaviour {
public:
    engine::Ref<controls::AxisTouchButton> button;
    engine::Ref<engine::Image> dButton;
    engine::Ref<engine::Image> rButton;

    void OnUp();
    void OnDown();

protected:
    void Start() override { OnUp(); }
};
