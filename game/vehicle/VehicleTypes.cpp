#include "game/vehicle/VehicleTypes.h"

#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"
#include "game/vehicle/SetMassCenter.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/WheelFollow.h"

// The file form of a wheel holds its values; its two references are bound
// by the vehicle's template after loading, and Instantiate remaps them.
inline void to_json(nlohmann::json& j, const WheelControl& w) {
    j = {{"SteerAngle", w.SteerAngle}, {"Torque", w.Torque},       {"HasSteering", w.HasSteering},
         {"HasTorque", w.HasTorque},   {"HasEBrake", w.HasEBrake}, {"Rotation", w.Rotation}};
}
inline void from_json(const nlohmann::json& j, WheelControl& w) {
    w.SteerAngle = j.value("SteerAngle", w.SteerAngle);
    w.Torque = j.value("Torque", w.Torque);
    w.HasSteering = j.value("HasSteering", w.HasSteering);
    w.HasTorque = j.value("HasTorque", w.HasTorque);
    w.HasEBrake = j.value("HasEBrake", w.HasEBrake);
    w.Rotation = j.value("Rotation", w.Rotation);
}

void RegisterVehicleTypes(engine::TypeRegistry& r) {
    r.Register<VehicleController, engine::MonoBehaviour>("VehicleController")
        .Field("rigibody", &VehicleController::rigibody)
        .Field("normalDrag", &VehicleController::normalDrag)
        .Field("ThrottleAxisName", &VehicleController::ThrottleAxisName)
        .Field("SteeringAxisName", &VehicleController::SteeringAxisName)
        .Field("EBrakeButtonName", &VehicleController::EBrakeButtonName)
        .Field("isCanUse", &VehicleController::isCanUse)
        .Field("NumWheels", &VehicleController::NumWheels)
        .Field("Wheels", &VehicleController::Wheels)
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
                  &VehicleController::SetIsInitialized)
        .OnCopy([](const VehicleController& from, VehicleController& to,
                   const engine::ObjectRemap& remap) {
            for (size_t i = 0; i < from.Wheels.size() && i < to.Wheels.size(); ++i) {
                const WheelControl& a = from.Wheels[i];
                WheelControl& b = to.Wheels[i];
                if (a.Collider)
                    b.Collider = dynamic_cast<engine::WheelCollider*>(remap.Map(a.Collider.Get()));
                if (a.Transform)
                    b.Transform = dynamic_cast<engine::Transform*>(remap.Map(a.Transform.Get()));
                b.nomralStiffness = a.nomralStiffness;
                b.fwheelFrinctionCure = a.fwheelFrinctionCure;
            }
        });
    r.Register<WheelFollow, engine::MonoBehaviour>("WheelFollow")
        .Field("wheel", &WheelFollow::wheel)
        .Field("pos", &WheelFollow::pos)
        .Field("rot", &WheelFollow::rot);
    r.Register<SetMassCenter, engine::MonoBehaviour>("SetMassCenter")
        .Field("center", &SetMassCenter::center);
}
