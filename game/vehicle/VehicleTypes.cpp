/*
 * Builds the type table for three vehicle components through chained calls on the registry. Each
 * chain opens with a component type, its MonoBehaviour base and a type name, then ties text keys
 * to member pointers, so a value can be reached by key. The keys repeat the members' spelling
 * exactly, odd ones such as "rigibody" and "NotCtrlGrag" included; a key and its member are
 * separate things, and renaming one does not rename the other.
 */
#include "game/vehicle/VehicleTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicle/SetMassCenter.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/WheelFollow.h"

void RegisterVehicleTypes(engine::TypeRegistry& r) {
    r.Register<VehicleController, engine::MonoBehaviour>("VehicleController")
        .Field("rigibody", &VehicleController::rigibody)
        .Field("normalDrag", &VehicleController::normalDrag)
        .Field("ThrottleAxisName", &VehicleController::ThrottleAxisName)
        .Field("SteeringAxisName", &VehicleController::SteeringAxisName)
        .Field("EBrakeButtonName", &VehicleController::EBrakeButtonName)
        .Field("isCanUse", &VehicleController::isCanUse)
        .Field("NumWheels", &VehicleController::NumWheels)
        .StructList("Wheels", &VehicleController::Wheels,
                    [](engine::StructLayout<WheelControl>& w) {
                        // The callback describes one element of the wheel list, and the list
                        // itself is bound by the StructList call around it. nomralStiffness and
                        // fwheelFrinctionCure have no key here, since they hold grip saved at
                        // start rather than a setting.
                        w.Field("Collider", &WheelControl::Collider)
                            .Field("Transform", &WheelControl::Transform)
                            .Field("SteerAngle", &WheelControl::SteerAngle)
                            .Field("Torque", &WheelControl::Torque)
                            .Field("HasSteering", &WheelControl::HasSteering)
                            .Field("HasTorque", &WheelControl::HasTorque)
                            .Field("HasEBrake", &WheelControl::HasEBrake)
                            .Field("Rotation", &WheelControl::Rotation);
                    })
        .Field("EBrakePower", &VehicleController::EBrakePower)
        .Field("EBrakeStiffness", &VehicleController::EBrakeStiffness)
        .Field("NotCtrlGrag", &VehicleController::NotCtrlGrag)
        .Field("CenterOfMass", &VehicleController::CenterOfMass)
        .Field("HasInAirControl", &VehicleController::HasInAirControl)
        .Field("InAirYawSpeed", &VehicleController::InAirYawSpeed)
        .Field("InAirPitchSpeed", &VehicleController::InAirPitchSpeed)
        .Field("InAirRollSpeed", &VehicleController::InAirRollSpeed)
        .Field("LimitHorizontalVelocity", &VehicleController::LimitHorizontalVelocity)
        .Field("MaxHorizontalVelocity", &VehicleController::MaxHorizontalVelocity)
        .Field("currentVelocity", &VehicleController::currentVelocity)
        .Property("IsInitialized", &VehicleController::IsInitialized,
                  &VehicleController::SetIsInitialized);
    r.Register<WheelFollow, engine::MonoBehaviour>("WheelFollow")
        .Field("wheel", &WheelFollow::wheel)
        .Field("pos", &WheelFollow::pos)
        .Field("rot", &WheelFollow::rot);
    r.Register<SetMassCenter, engine::MonoBehaviour>("SetMassCenter")
        .Field("center", &SetMassCenter::center);
}
