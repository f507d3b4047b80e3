/*
 * Enters CarController in the type registry under its name, with MonoBehaviour as its base and its
 * wheels, tuning values, switches and axis names as named fields.
 */
#include "vehicle/VehicleControllerTypes.h"

#include "engine/core/TypeRegistry.h"
#include "vehicle/CarController.h"

namespace vehicle {

void RegisterVehicleControllerTypes(engine::TypeRegistry& r) {
    // The strings are independent of the C++ names: renaming a member leaves its registered name
    // as it was, and changing a string changes the name the registry is given. The input values,
    // axisReader and the measured speed are not registered, so they start from their defaults in
    // the class.
    r.Register<CarController, engine::MonoBehaviour>("CarController")
        .Field("FrontLeftWheelCollider", &CarController::FrontLeftWheelCollider)
        .Field("FrontRightWheelCollider", &CarController::FrontRightWheelCollider)
        .Field("RearLeftWheelCollider", &CarController::RearLeftWheelCollider)
        .Field("RearRightWheelCollider", &CarController::RearRightWheelCollider)
        .Field("ExtraRearWheelsCollider", &CarController::ExtraRearWheelsCollider)
        .Field("wheelDrive", &CarController::wheelDrive)
        .Field("engineTorque", &CarController::engineTorque)
        .Field("brakeTorque", &CarController::brakeTorque)
        .Field("handbrakeTorque", &CarController::handbrakeTorque)
        .Field("maxSteerAngle", &CarController::maxSteerAngle)
        .Field("maxspeed", &CarController::maxspeed)
        .Field("maxReverseSpeed", &CarController::maxReverseSpeed)
        .Field("canControl", &CarController::canControl)
        .Field("autoBrake", &CarController::autoBrake)
        .Field("throttleAxis", &CarController::throttleAxis)
        .Field("steerAxis", &CarController::steerAxis)
        .Field("handbrakeAxis", &CarController::handbrakeAxis);
}

}  // namespace vehicle
