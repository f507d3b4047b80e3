#pragma once
// The vehicle physics controller of the player's cars and buses: it turns
// throttle, steering, brake and handbrake inputs into motor torque, brake
// torque and steering angles on four main wheel colliders (and optional
// extra rear wheels), caps the speed, brakes by itself when asked, and
// reports ground contact. Inputs come through the fields below; when an
// axis reader is given, the inputs are read from named axes each step.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace vehicle {

enum class WheelDrive { FrontWheelDrive = 0, RearWheelDrive = 1, AllWheelDrive = 2 };

class CarController : public engine::MonoBehaviour {
public:
    engine::Ref<engine::WheelCollider> FrontLeftWheelCollider;
    engine::Ref<engine::WheelCollider> FrontRightWheelCollider;
    engine::Ref<engine::WheelCollider> RearLeftWheelCollider;
    engine::Ref<engine::WheelCollider> RearRightWheelCollider;
    // Driven and braked with the rear wheels; never asked for ground contact.
    std::vector<engine::Ref<engine::WheelCollider>> ExtraRearWheelsCollider;

    WheelDrive wheelDrive = WheelDrive::RearWheelDrive;
    // Newton metres per driven wheel at full throttle.
    float engineTorque = 1500.0f;
    float brakeTorque = 3000.0f;
    float handbrakeTorque = 5000.0f;
    // Degrees at full steering.
    float maxSteerAngle = 30.0f;
    // Kilometres per hour: the controller's own speed unit.
    float maxspeed = 120.0f;
    float maxReverseSpeed = 30.0f;

    // While false the inputs below have no effect.
    bool canControl = true;
    // While true the controller brakes whenever no throttle is given, so a
    // vehicle out of control comes to a halt.
    bool autoBrake = false;

    // Inputs, -1..1 (brake and handbrake 0..1); values outside are clamped.
    float throttleInput = 0.0f;
    float steerInput = 0.0f;
    float brakeInput = 0.0f;
    float handbrakeInput = 0.0f;

    // Optional: reads named axes into the inputs at every physics step.
    std::function<float(std::string_view)> axisReader;
    std::string throttleAxis = "Vertical";
    std::string steerAxis = "Horizontal";
    std::string handbrakeAxis = "Jump";

    // Kilometres per hour along any direction, as of the last step.
    float speed() const { return speed_; }
    // True as soon as one of the four main wheels (front left, front right,
    // rear left, rear right, in that order) touches ground.
    bool GetIsHitGround() const;

    void FixedUpdate() override;

private:
    // Into `out`, cleared first; FixedUpdate keeps its list in driven_ so a
    // step allocates nothing.
    void Driven(std::vector<engine::WheelCollider*>& out) const;
    std::vector<engine::WheelCollider*> driven_;
    float speed_ = 0.0f;
};

}  // namespace vehicle
