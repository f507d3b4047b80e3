/*
 * Registers three input components, with the handlers of the throttle and the switch reachable by
 * name.
 */
#include "game/vehicle/TouchInputTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicle/AccelerometerAxis.h"
#include "game/vehicle/DirCtrl.h"
#include "game/vehicle/ThrottleCtrl1.h"

void RegisterTouchInputTypes(engine::TypeRegistry& registry) {
    using engine::MonoBehaviour;
    // valueAxis is left out because OnEnable finds or creates it from axisName.
    registry.Register<AccelerometerAxis, MonoBehaviour>("AccelerometerAxis")
        .Field("axisName", &AccelerometerAxis::axisName)
        .Field("gyroTiltMultiplier", &AccelerometerAxis::gyroTiltMultiplier);
    registry.Register<ThrottleCtrl1, MonoBehaviour>("ThrottleCtrl1")
        .Field("gears", &ThrottleCtrl1::gears)
        .Field("Name", &ThrottleCtrl1::Name)
        .Method("OnThrottleDown", &ThrottleCtrl1::OnThrottleDown)
        .Method("OnThrottleUp", &ThrottleCtrl1::OnThrottleUp);
    // OnUp is the drive choice and OnDown the reverse choice. Start calls OnUp, so the button's
    // value is set even before either is used.
    registry.Register<DirCtrl, MonoBehaviour>("DirCtrl")
        .Field("button", &DirCtrl::button)
        .Field("dButton", &DirCtrl::dButton)
        .Field("rButton", &DirCtrl::rButton)
        .Method("OnUp", &DirCtrl::OnUp)
        .Method("OnDown", &DirCtrl::OnDown);
}
