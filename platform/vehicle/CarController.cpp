/*
 * Turns the driver's inputs into wheel torques and steering angles once per physics step.
 * FixedUpdate reads the axes if a reader is set, measures the speed, and chooses between driving
 * and braking by the direction of travel. It then writes the wheels in an order that matters:
 * motor torque cleared and foot brake set, motor torque on the wheels Driven picked, and last the
 * handbrake and steering. Wheels that are not set are skipped.
 */
#include "vehicle/CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace vehicle {
namespace {

constexpr float kMetresPerSecondToKmh = 3.6f;
// Below this speed (km/h) an opposite throttle drives the other way instead
// of braking.
constexpr float kStandstill = 1.0f;

// NaN and infinity become 0, meaning no input, rather than the nearest limit.
float Clean(float v, float lo, float hi) {
    return std::isfinite(v) ? engine::Mathf::Clamp(v, lo, hi) : 0.0f;
}

}  // namespace

bool CarController::GetIsHitGround() const {
    for (const auto* wheel : {&FrontLeftWheelCollider, &FrontRightWheelCollider,
                              &RearLeftWheelCollider, &RearRightWheelCollider}) {
        engine::WheelCollider* w = wheel->Get();
        if (w && w->isGrounded()) return true;
    }
    return false;
}

// Each test rules out only the opposite drive, so AllWheelDrive passes both and collects front,
// rear and extra wheels.
void CarController::Driven(std::vector<engine::WheelCollider*>& out) const {
    out.clear();
    auto add = [&out](const engine::Ref<engine::WheelCollider>& r) {
        if (engine::WheelCollider* w = r.Get()) out.push_back(w);
    };
    if (wheelDrive != WheelDrive::RearWheelDrive) {
        add(FrontLeftWheelCollider);
        add(FrontRightWheelCollider);
    }
    if (wheelDrive != WheelDrive::FrontWheelDrive) {
        add(RearLeftWheelCollider);
        add(RearRightWheelCollider);
        for (const auto& r : ExtraRearWheelsCollider) add(r);
    }
}

void CarController::FixedUpdate() {
    if (axisReader) {
        throttleInput = axisReader(throttleAxis);
        steerInput = axisReader(steerAxis);
        // The absolute value lets either direction of the axis pull the handbrake. The foot brake
        // has no axis: brakeInput stays as it was set.
        handbrakeInput = std::fabs(axisReader(handbrakeAxis));
    }
    auto* body = GetComponent<engine::Rigidbody>();
    engine::Vector3 velocity = body ? body->velocity() : engine::Vector3::zero;
    speed_ = velocity.magnitude() * kMetresPerSecondToKmh;
    float forwardSpeed =
        engine::Vector3::Dot(velocity, transform()->forward()) * kMetresPerSecondToKmh;

    float throttle = canControl ? Clean(throttleInput, -1.0f, 1.0f) : 0.0f;
    float steer = canControl ? Clean(steerInput, -1.0f, 1.0f) : 0.0f;
    float brake = canControl ? Clean(brakeInput, 0.0f, 1.0f) : 0.0f;
    float handbrake = canControl ? Clean(handbrakeInput, 0.0f, 1.0f) : 0.0f;

    // Throttle against the motion brakes until the speed is within kStandstill, then drives the
    // other way. At 50 km/h forward, throttle -0.5 gives brake 0.5 and motor 0; at 0.5 km/h it
    // gives motor -0.5. At the speed limit motor stays 0 without braking, so the vehicle coasts.
    float motor = 0.0f;
    if (throttle > 0.0f) {
        if (forwardSpeed < -kStandstill)
            brake = std::max(brake, throttle);
        else if (forwardSpeed < maxspeed)
            motor = throttle;
    } else if (throttle < 0.0f) {
        if (forwardSpeed > kStandstill)
            brake = std::max(brake, -throttle);
        else if (-forwardSpeed < maxReverseSpeed)
            motor = throttle;
    } else if (autoBrake) {
        brake = 1.0f;
    }

    std::vector<engine::WheelCollider*>& driven = driven_;
    Driven(driven);
    for (const auto* ref : {&FrontLeftWheelCollider, &FrontRightWheelCollider,
                            &RearLeftWheelCollider, &RearRightWheelCollider}) {
        if (engine::WheelCollider* w = ref->Get()) {
            // Cleared on every wheel first, so one that is no longer driven after wheelDrive
            // changes does not keep its old torque.
            w->SetMotorTorque(0.0f);
            w->SetBrakeTorque(brakeTorque * brake);
        }
    }
    for (const auto& ref : ExtraRearWheelsCollider) {
        if (engine::WheelCollider* w = ref.Get()) {
            w->SetMotorTorque(0.0f);
            w->SetBrakeTorque(brakeTorque * brake);
        }
    }
    for (engine::WheelCollider* w : driven) w->SetMotorTorque(engineTorque * motor);
    // Must follow the foot brake, which overwrites the brake torque. The larger torque wins, not
    // the sum: with the defaults, half foot brake (1500) and full handbrake give 5000.
    if (handbrake > 0.0f) {
        for (const auto* ref : {&RearLeftWheelCollider, &RearRightWheelCollider}) {
            if (engine::WheelCollider* w = ref->Get())
                w->SetBrakeTorque(std::max(w->brakeTorque(), handbrakeTorque * handbrake));
        }
    }
    for (const auto* ref : {&FrontLeftWheelCollider, &FrontRightWheelCollider}) {
        if (engine::WheelCollider* w = ref->Get()) w->SetSteerAngle(maxSteerAngle * steer);
    }
}

}  // namespace vehicle
