/*
 * Carries a press from the tracker, or from code, to a shared axis. Update polls the tracker and
 * calls the same OnPointerDown and OnPointerUp that other code may call; while held_ is set it
 * writes the value again each frame.
 */
#include "controls/AxisTouchButton.h"

#include "controls/VirtualInput.h"
#include "engine/ui/RectTransform.h"

namespace controls {

void AxisTouchButton::OnEnable() {
    axis_ = VirtualInput::FindOrRegister(axisName);
}

void AxisTouchButton::OnDisable() {
    // held_ is tested rather than the tracker, because a press made from code never reaches the
    // tracker.
    if (held_) OnPointerUp();
    tracker_.Reset();
}

void AxisTouchButton::OnPointerDown() {
    held_ = true;
    // axisName may have changed since OnEnable, so a missing or differently named axis is looked
    // up again.
    if (!axis_ || axis_->name() != axisName) axis_ = VirtualInput::FindOrRegister(axisName);
    axis_->Update(axisValue);
}

void AxisTouchButton::OnPointerUp() {
    held_ = false;
    if (axis_) axis_->Update(0.0f);
}

void AxisTouchButton::Update() {
    auto update = tracker_.Poll(dynamic_cast<const engine::RectTransform*>(transform()));
    if (update.change == PointerTracker::Change::Pressed) OnPointerDown();
    if (update.change == PointerTracker::Change::Released) {
        OnPointerUp();
    } else if (held_ && axis_) {
        axis_->Update(axisValue);
    }
}

}  // namespace controls
