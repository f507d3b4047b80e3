/*
 * Feeds device tilt into the virtual input system under an axis name.
 */
#include "game/vehicle/AccelerometerAxis.h"

#include "controls/VirtualInput.h"
#include "engine/input/Input.h"

void AccelerometerAxis::OnEnable() {
    // Reusing an existing axis keeps one object per name. With the default multiplier, a reading
    // of 0.6 gives the axis 1.2.
    if (controls::VirtualInput::AxisExists(axisName)) {
        valueAxis = controls::VirtualInput::VirtualAxisReference(axisName);
    } else {
        valueAxis = std::make_shared<controls::VirtualAxis>(axisName);
        controls::VirtualInput::RegisterVirtualAxis(valueAxis);
    }
}

void AccelerometerAxis::Update() {
    if (valueAxis) valueAxis->Update(engine::Input::acceleration().x * gyroTiltMultiplier);
}
