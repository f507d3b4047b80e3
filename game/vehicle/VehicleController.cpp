/*
 * Runs in three stages: Awake finds the body and validates the settings, Update turns input into
 * wheel forces and moves the visible wheels, and FixedUpdate handles the speed cap and the drag.
 * The flag set by Initialize gates both update methods. Wheel forces and drag read the virtual
 * axes, while turning in the air reads the engine's own input under the same names. The loops
 * share one static counter, so a method that uses it must not be called from inside another wheel
 * loop.
 */
#include "game/vehicle/VehicleController.h"

#include <cmath>

#include "controls/VirtualInput.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

using engine::Debug;
using engine::Vector3;


namespace {

// An empty name is an axis nobody set up: it reads 0 without a log line.
float VirtualAxis(const std::string& name) {
    return name.empty() ? 0.0f : controls::VirtualInput::GetAxis(name);
}
float EngineAxis(const std::string& name) {
    return name.empty() ? 0.0f : engine::Input::GetAxis(name);
}

}  // namespace

// The body has to be found before Initialize, which counts a missing one as an error. Its drag is
// saved here because FixedUpdate later overwrites it.
void VehicleController::Awake() {
    rigibody = GetComponent<engine::Rigidbody>();
    normalDrag = rigibody ? rigibody->drag() : 0.0f;
    Initialize();
    if (!isInitialized_) {
        Debug::LogError("VehicleController: There were problems initializing " + name() +
                        ". This class will not run.");
    }
    // This depends on the body alone, so it happens even after a failed setup.
    if (rigibody) rigibody->SetCenterOfMass(CenterOfMass);
}

void VehicleController::Initialize() {
    const std::string& n = name();
    // Starts out true and is only ever cleared below, so one run reports all problems instead of
    // stopping at the first. Errors clear it; warnings leave the controller running.
    isInitialized_ = true;
    if (NumWheels < 0) NumWheels = 0;
    // Surplus wheels are dropped, but missing ones are not added: NumWheels 4 with 3 entries
    // reports wheel #4 below and fails the setup.
    if (static_cast<int32_t>(Wheels.size()) > NumWheels) {
        Wheels.resize(NumWheels);
        Wheels.shrink_to_fit();
    }
    if (!rigibody) {
        // Nothing to cap or slow down: the controller cannot run.
        Debug::LogError("VehicleController: " + n + " has no rigid body.");
        isInitialized_ = false;
    }
    struct AxisCheck {
        const std::string& axis;
        const char* text;
    };
    const AxisCheck checks[] = {
        {ThrottleAxisName, "'s throttle axis ("},
        {SteeringAxisName, "'s steering axis ("},
        {EBrakeButtonName, "'s e-brake button ("},
    };
    // An empty name means the control is not used and passes; a name that is set must be known to
    // the engine's input.
    for (const AxisCheck& c : checks) {
        if (c.axis.empty()) continue;
        if (!engine::Input::HasAxis(c.axis)) {
            // The button wording is picked by position, so the e-brake must stay the third entry
            // of the table.
            const char* kind =
                &c == &checks[2] ? ") is not a valid button name." : ") is not a valid axis name.";
            Debug::LogError("VehicleController: " + n + c.text + c.axis + kind);
            isInitialized_ = false;
        }
    }

    bool hasTorque = false, hasSteering = false;
    for (index = 0; index < NumWheels; ++index) {
        const std::string number = std::to_string(index + 1);
        if (index >= static_cast<int>(Wheels.size()) || !Wheels[index].Collider) {
            Debug::LogError("VehicleController: " + n + "'s wheel #" + number +
                            " does not have a wheel collider.");
            isInitialized_ = false;
            continue;
        }
        WheelControl& w = Wheels[index];
        w.fwheelFrinctionCure = w.Collider->forwardFriction();
        // Remembers the grip to return to when the e-brake is let go. Initialize must therefore
        // run while the collider still has its normal friction, as WheelUpdate writes the braked
        // value back to it.
        w.nomralStiffness = w.fwheelFrinctionCure.stiffness;
        if (w.HasTorque) {
            if (w.Torque != 0.0f)
                hasTorque = true;
            else
                Debug::LogWarning("VehicleController: " + n + "'s wheel #" + number +
                                  " is set to have torque but no torque value.");
        }
        if (w.HasSteering) {
            if (w.SteerAngle != 0.0f)
                hasSteering = true;
            else
                Debug::LogWarning("VehicleController: " + n + "'s wheel #" + number +
                                  " is set to have steering but no steer angle.");
        }
        if (!w.Transform) {
            Debug::LogWarning("VehicleController: " + n + "'s wheel #" + number +
                              " does not have an object.");
        }
    }

    // From here on only mismatched settings are reported, such as an axis with no wheel to act on,
    // and none of them stops the controller.
    auto warn = [&n](const char* text) { Debug::LogWarning("VehicleController: " + n + text); };
    if (!ThrottleAxisName.empty() && !hasTorque)
        warn(" has a throttle axis but no wheels with torque.");
    if (hasTorque && ThrottleAxisName.empty())
        warn(" has wheels with torque but no throttle axis.");
    if (!SteeringAxisName.empty() && !hasSteering)
        warn(" has a steering axis but no wheels with steering angles.");
    if (hasSteering && SteeringAxisName.empty())
        warn(" has wheels with steering angles but no steering axis.");
    if (EBrakeButtonName.empty() && EBrakePower != 0.0f)
        warn(" has e-brake power but no e-brake button.");
    else if (!EBrakeButtonName.empty() && EBrakePower == 0.0f)
        warn(" has an e-brake button but no e-brake power.");
    bool anySpeed = InAirYawSpeed != 0.0f || InAirPitchSpeed != 0.0f || InAirRollSpeed != 0.0f;
    if (HasInAirControl && !anySpeed) warn(" has in-air control but has no in-air speeds.");
    if (!HasInAirControl && anySpeed) warn(" has in-air speeds but does not have in-air control.");
    if (LimitHorizontalVelocity && MaxHorizontalVelocity == 0.0f)
        warn(" has a maximum horizontal velocity of 0.");
}

// Scales each setting by its axis: a Torque of 400 at half throttle gives 200. A wheel whose
// collider is gone is passed over.
void VehicleController::WheelUpdate(WheelControl& wheel) {
    engine::WheelCollider* collider = wheel.Collider.Get();
    if (!collider) return;
    const float t = VirtualAxis(ThrottleAxisName);
    collider->SetMotorTorque(wheel.Torque * t);
    if (wheel.HasEBrake) {
        const float b = VirtualAxis(EBrakeButtonName);
        collider->SetBrakeTorque(EBrakePower * b);
        // The brake torque grows with the input, but the grip switches at once: with EBrakePower
        // 1000, an input of 0.3 gives a torque of 300 and already the full EBrakeStiffness. The
        // changed curve takes effect through the call that follows.
        wheel.fwheelFrinctionCure.stiffness = b == 0.0f ? wheel.nomralStiffness : EBrakeStiffness;
        collider->SetForwardFriction(wheel.fwheelFrinctionCure);
    }
    if (wheel.HasSteering)
        collider->SetSteerAngle(wheel.SteerAngle * VirtualAxis(SteeringAxisName));
}

// One grounded wheel is enough, and an empty list counts as airborne. The method can be const and
// still move the counter because the counter is static.
bool VehicleController::OnGround() const {
    for (index = 0; index < static_cast<int>(Wheels.size()); ++index) {
        engine::WheelCollider* c = Wheels[index].Collider.Get();
        if (c && c->isGrounded()) return true;
    }
    return false;
}

void VehicleController::AlignWheel(WheelControl& wheel) {
    engine::Transform* visible = wheel.Transform.Get();
    engine::WheelCollider* collider = wheel.Collider.Get();
    if (!visible || !collider) return;
    Vector3 velocity = rigibody ? rigibody->velocity() : Vector3::zero;
    // Within 50 degrees of the nose the wheels roll forward, otherwise backward. At rest the speed
    // factor is 0, so the direction has no effect.
    float angle = Vector3::Angle(transform()->forward(), velocity);
    // The spin is a visual estimate that ignores the wheel's radius: 10 units per second over 0.02
    // s adds 20 degrees.
    wheel.Rotation +=
        velocity.magnitude() * engine::Time::deltaTime() * (angle < 50.0f ? 100.0f : -100.0f);
    collider->GetWorldPose(wheelPosition, wheelRotation);
    visible->SetPosition(wheelPosition);
    // Only the position comes from the collider's pose; the rotation is built from the accumulated
    // spin and the steering angle.
    visible->SetLocalEulerAngles(Vector3(wheel.Rotation, collider->steerAngle(), 0.0f));
}

void VehicleController::Update() {
    if (!isInitialized_) return;
    // This gates only the wheel inputs; turning in the air and the alignment below carry on
    // without it.
    if (isCanUse) {
        for (index = 0; index < static_cast<int>(Wheels.size()); ++index)
            WheelUpdate(Wheels[index]);
    }
    if (HasInAirControl && !OnGround()) {
        const float dt = engine::Time::deltaTime();
        const float steering = EngineAxis(SteeringAxisName);
        const float throttle = EngineAxis(ThrottleAxisName);
        engine::Transform* t = transform();
        // The two minus signs cancel: full steering at 90 degrees per second over 0.02 s turns
        // -1.8 degrees about the down axis, which is 1.8 about up. The steering input also feeds
        // the roll below, while the throttle feeds the pitch.
        t->Rotate(Vector3(0, -1, 0), -(steering * InAirYawSpeed * dt), engine::Space::Self);
        t->Rotate(Vector3(1, 0, 0), -(throttle * InAirPitchSpeed * dt), engine::Space::Self);
        t->Rotate(Vector3(0, 0, 1), -(steering * InAirRollSpeed * dt), engine::Space::Self);
    }
    // Aligning last lets the visible wheels show the steering angle set in this same frame.
    for (index = 0; index < static_cast<int>(Wheels.size()); ++index) AlignWheel(Wheels[index]);
}

void VehicleController::FixedUpdate() {
    if (!isInitialized_ || !rigibody) return;
    if (LimitHorizontalVelocity) {
        Vector3 v = rigibody->velocity();
        currentVelocity = Vector3(v.x, 0.0f, v.z);
        // Only x and z are scaled, so falling and jumping keep their speed: with a cap of 5, (6,
        // -3, 8) has a horizontal speed of 10 and becomes (3, -3, 4).
        if (currentVelocity.magnitude() > MaxHorizontalVelocity) {
            Vector3 h = currentVelocity.normalized() * MaxHorizontalVelocity;
            rigibody->SetVelocity(Vector3(h.x, v.y, h.z));
        }
    }
    // Steering alone does not count as touching the controls, so a vehicle that is merely steered
    // still gets the higher resting drag.
    const bool touched =
        VirtualAxis(ThrottleAxisName) != 0.0f || VirtualAxis(EBrakeButtonName) != 0.0f;
    rigibody->SetDrag(touched ? normalDrag : NotCtrlGrag);
}
