/*
 * Describes five control types to a registry under string names, each with MonoBehaviour as its
 * base and with pointers to the members that can then be reached by name. The strings are the
 * contract with the data that uses them: renaming a C++ member can leave them as they are, while
 * changing a string cuts off data written with the old one.
 */
#include "controls/ControlsTypes.h"

#include "controls/AxisTouchButton.h"
#include "controls/Joystick.h"
#include "controls/TiltInput.h"
#include "controls/TouchButton.h"
#include "controls/TouchPad.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventField.h"

namespace controls {

void RegisterControlsTypes(engine::TypeRegistry& registry) {
    using engine::MonoBehaviour;
    // The two pointer methods are registered beside the fields so that an event bound by name can
    // press and release the axis.
    registry.Register<AxisTouchButton, MonoBehaviour>("AxisTouchButton")
        .Field("axisName", &AxisTouchButton::axisName)
        .Field("axisValue", &AxisTouchButton::axisValue)
        .Method("OnPointerDown", &AxisTouchButton::OnPointerDown)
        .Method("OnPointerUp", &AxisTouchButton::OnPointerUp);
    // The result is kept in a variable because events are added through the free function
    // AddEventField, not through the chained Field calls used for plain members.
    auto button = registry.Register<TouchButton, MonoBehaviour>("TouchButton");
    engine::AddEventField(button, "onDown", &TouchButton::onDown);
    engine::AddEventField(button, "onUp", &TouchButton::onUp);
    registry.Register<Joystick, MonoBehaviour>("Joystick")
        .Field("movementRange", &Joystick::movementRange)
        .Field("axesToUse", &Joystick::axesToUse)
        .Field("horizontalAxisName", &Joystick::horizontalAxisName)
        .Field("verticalAxisName", &Joystick::verticalAxisName);
    registry.Register<TiltInput, MonoBehaviour>("TiltInput")
        .Field("axisName", &TiltInput::axisName)
        .Field("tiltAroundAxis", &TiltInput::tiltAroundAxis)
        .Field("fullTiltAngle", &TiltInput::fullTiltAngle)
        .Field("centreAngleOffset", &TiltInput::centreAngleOffset);
    registry.Register<TouchPad, MonoBehaviour>("TouchPad")
        .Field("horizontalAxisName", &TouchPad::horizontalAxisName)
        .Field("verticalAxisName", &TouchPad::verticalAxisName)
        .Field("xSensitivity", &TouchPad::xSensitivity)
        .Field("ySensitivity", &TouchPad::ySensitivity);
}

}  // namespace controls
