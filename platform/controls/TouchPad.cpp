/*
 * Reports a drag as movement per frame, not as distance from the press, so Update rewrites both
 * axes every frame.
 */
#include "controls/TouchPad.h"

#include "controls/VirtualInput.h"
#include "engine/ui/RectTransform.h"

namespace controls {

void TouchPad::OnEnable() {
    horizontal_ = VirtualInput::FindOrRegister(horizontalAxisName);
    vertical_ = VirtualInput::FindOrRegister(verticalAxisName);
}

void TouchPad::OnDisable() {
    // Update stops with the component, so without this the last frame's movement would stay on the
    // axes.
    Write(0.0f, 0.0f);
    tracker_.Reset();
}

void TouchPad::Write(float x, float y) {
    if (horizontal_) horizontal_->Update(x);
    if (vertical_) vertical_->Update(y);
}

void TouchPad::Update() {
    auto update = tracker_.Poll(dynamic_cast<const engine::RectTransform*>(transform()));
    if (update.change == PointerTracker::Change::Moved) {
        // Not clamped: 12 pixels at a sensitivity of 0.5 writes 6.
        Write(update.delta.x * xSensitivity, update.delta.y * ySensitivity);
    } else {
        Write(0.0f, 0.0f);
    }
}

}  // namespace controls
