/*
 * Compares the controller's ground report with the expected value, looking the controller up on
 * the agent until one is found.
 */
#include "game/vehicle/tasks/VehicleConditions.h"

#include "engine/core/Component.h"

namespace MyEX {

bool CheckRCCVehicleIsHitGround::OnCheck() {
    if (!vehicle) {
        if (engine::Component* a = agent())
            vehicle = engine::Ref<vehicle::CarController>(a->GetComponent<vehicle::CarController>());
    }
    vehicle::CarController* controller = vehicle.Get();
    // Without a controller the check fails even when checkValue is false.
    if (!controller) return false;
    return controller->GetIsHitGround() == checkValue.value();
}

std::string CheckRCCVehicleIsHitGround::Summary() const {
    return "[GetIsHitGround == " + checkValue.ToString() + "]";
}

}  // namespace MyEX
