/*
 * Each physics step runs the ground logic, then the flight logic, then the landing probe, all
 * steered by `state`. The power changes only on the ground, so it stays at 1 in flight and runs
 * down after landing. Climbing is the negative side of the left vertical axis and descending the
 * positive side.
 */
#include "game/helicopter/Helicopter.h"

#include "controls/VirtualInput.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "tween/TransformShortcuts.h"
#include "tween/Tweening.h"

using engine::Vector3;

namespace {

float Axis(const char* name) { return controls::VirtualInput::GetAxis(name); }

constexpr const char* kLeftVertical = "LeftVertical";
constexpr const char* kLeftHorizontal = "LeftHorizontal";
constexpr const char* kHorizontal = "Horizontal";
constexpr const char* kVertical = "Vertical";

}  // namespace

void Helicopter::Awake() {
    // Taken on waking: the first physics step may come before Start.
    if (!rigibody) rigibody = GetComponent<engine::Rigidbody>();
}

void Helicopter::FixedUpdate() {
    if (!isCanUse) return;
    engine::Rigidbody* rb = rigibody.Get();
    if (!rb) {
        if (!reported_)
            engine::Debug::LogError("Helicopter: " + name() + " has no rigid body; it stays on the ground.");
        reported_ = true;
        return;
    }
    const float dt = engine::Time::fixedDeltaTime();
    if (state == HelicoperState::Land) {
        if (Axis(kLeftVertical) < 0.0f) {
            powerValue = engine::Mathf::MoveTowards(powerValue, 1.0f, powerSpeed * dt);
            // The exact comparison holds because MoveTowards returns the target itself once within
            // reach. At the default powerSpeed the way from 0 to 1 takes ten seconds.
            if (powerValue == 1.0f) LiftOff(*rb);
        } else {
            powerValue = engine::Mathf::MoveTowards(powerValue, 0.0f, powerSpeed * dt);
        }
    }
    // Not an else branch: a lift-off above gets its first flight forces in the same step.
    if (state == HelicoperState::Fly) Fly(*rb, dt);
    ProbeGround(*rb);
}

void Helicopter::LiftOff(engine::Rigidbody& rb) {
    state = HelicoperState::Fly;
    rb.SetUseGravity(false);
    if (engine::Transform* b = body.Get())
        tween::LocalMoveY(b, 0.5f, 1.0f)
            .SetEase(tween::Ease::InOutSine)
            .SetLoops(-1, tween::LoopType::Yoyo);
}

void Helicopter::Fly(engine::Rigidbody& rb, float dt) {
    using engine::ForceMode;
    engine::Transform* t = transform();
    // The minus sign turns the negative climb input into an upward push.
    rb.AddForce(-t->up() * (upAcceleration * Axis(kLeftVertical)), ForceMode::Acceleration);
    // Roll closes twice as fast as pitch: in a 0.02 s step it covers 4% of the gap, so full input
    // takes it from 0 to -1.2 degrees.
    bodyAngle.z = engine::Mathf::Lerp(bodyAngle.z, Axis(kHorizontal) * -30.0f, 2.0f * dt);
    bodyAngle.x = engine::Mathf::Lerp(bodyAngle.x, Axis(kVertical) * 30.0f, dt);
    if (engine::Transform* b = body.Get()) b->SetLocalEulerAngles(bodyAngle);
    rb.AddForce(t->right() * Axis(kHorizontal) * sideAcceleration, ForceMode::Acceleration);
    rb.AddForce(t->forward() * Axis(kVertical) * forwardAcceleration, ForceMode::Acceleration);
    rb.AddTorque(Vector3(0.0f, Axis(kLeftHorizontal), 0.0f), ForceMode::Acceleration);
    // (angle - 180) is negative just past level and positive just before a
    // full turn, so the torque always turns back toward level.
    const Vector3 e = t->eulerAngles();
    // With the default stableValue a roll of 10 degrees gives a factor of -0.017, and 350 degrees
    // gives +0.017.
    rb.AddTorque(t->forward() * (e.z - 180.0f) * stableValue, ForceMode::VelocityChange);
    rb.AddTorque(t->right() * (e.x - 180.0f) * stableValue, ForceMode::VelocityChange);
    const Vector3 v = rb.velocity();
    if (v.magnitude() > maxSpeed) rb.SetVelocity(v.normalized() * maxSpeed);
}

void Helicopter::ProbeGround(engine::Rigidbody& rb) {
    if (!engine::Physics::Raycast(transform()->position(), Vector3::down, landDetectDistance)) return;
    // Being near the ground is not enough; without this test the probe would cancel a lift-off in
    // the step it began.
    if (Axis(kLeftVertical) <= 0.0f) return;
    // The bob loops without end, so it has to be stopped here, or it would go on after landing and
    // the next lift-off would start a second one.
    if (engine::Transform* b = body.Get()) tween::Kill(engine::Ref<engine::Transform>(b).GetHandle(), false);
    state = HelicoperState::Land;
    rb.SetUseGravity(true);
}
