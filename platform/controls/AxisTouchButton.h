#pragma once
// An on-screen button that drives a virtual axis: while it is held the
// axis reads `axisValue`, and it goes back to 0 on release. Two buttons
// naming the same axis with +1 and -1 make a left/right pair; changing
// `axisValue` while held takes effect in the same frame.

#include <memory>
#include <string>

#include "controls/PointerTracker.h"
#include "controls/VirtualAxis.h"
#include "engine/routine/MonoBehaviour.h"

namespace controls {

class AxisTouchButton : public engine::MonoBehaviour {
public:
    std::string axisName = "Horizontal";
    float axisValue = 1.0f;

    bool isPressed() const { return held_; }
    // Press and release from code or an event binding, as a finger would.
    void OnPointerDown();
    void OnPointerUp();

    void Update() override;

protected:
    // Finds the axis of that name or registers one.
    void OnEnable() override;
    // A button switched off while held lets go of its axis.
    void OnDisable() override;

private:
    PointerTracker tracker_;
    std::shared_ptr<VirtualAxis> axis_;
    bool held_ = false;
};

}  // namespace controls
