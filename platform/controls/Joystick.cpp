/*
 * Turns a drag into a displaced transform and up to two axis values. Update remembers where the
 * press landed and hands the distance from there to Apply, which limits it, moves the stick from
 * rest_ and writes the axes. OnEnable has to run first, as it records rest_ and finds the axes.
 */
#include "controls/Joystick.h"

#include "controls/VirtualInput.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace controls {

void Joystick::OnEnable() {
    rest_ = transform()->position();
    // An axis that axesToUse leaves out is not looked up, and Apply skips a null one, so another
    // control can drive it.
    if (axesToUse != AxisOption::OnlyVertical) {
        horizontal_ = VirtualInput::FindOrRegister(horizontalAxisName);
    }
    if (axesToUse != AxisOption::OnlyHorizontal) {
        vertical_ = VirtualInput::FindOrRegister(verticalAxisName);
    }
}

void Joystick::OnDisable() {
    // A zero offset puts the stick back and zeroes its axes; this comes before Reset, which clears
    // the pressed state tested here.
    if (tracker_.pressed()) Apply({});
    tracker_.Reset();
}

void Joystick::Apply(const engine::Vector2& offset) {
    const float range = movementRange > 0.0f ? movementRange : 1.0f;
    engine::Vector2 clamped = offset;
    if (axesToUse == AxisOption::Both) {
        // Limits the length, not each component: with a range of 100 an offset of (300, 400)
        // becomes (60, 80), and the axes read 0.6 and 0.8.
        clamped = engine::Vector2::ClampMagnitude(offset, range);
    } else if (axesToUse == AxisOption::OnlyHorizontal) {
        clamped = {engine::Mathf::Clamp(offset.x, -range, range), 0.0f};
    } else {
        clamped = {0.0f, engine::Mathf::Clamp(offset.y, -range, range)};
    }
    transform()->SetPosition(rest_ + engine::Vector3(clamped.x, clamped.y, 0.0f));
    if (horizontal_) horizontal_->Update(clamped.x / range);
    if (vertical_) vertical_->Update(clamped.y / range);
}

void Joystick::Update() {
    auto update = tracker_.Poll(dynamic_cast<const engine::RectTransform*>(transform()));
    switch (update.change) {
        case PointerTracker::Change::Pressed:
            pressAt_ = update.position;
            break;
        case PointerTracker::Change::Moved:
            // Measured from the press point, not from the stick's centre, so an off-centre press
            // does not make the stick jump.
            Apply(update.position - pressAt_);
            break;
        case PointerTracker::Change::Released:
            Apply({});
            break;
        case PointerTracker::Change::None:
            break;
    }
}

}  // namespace controls
