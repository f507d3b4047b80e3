/*
 * Splits driving between two clocks: OnUpdate handles throttle, fuel and spin once a frame, while
 * PhysicsStep applies forces and the plane lock on the graph's fixed update. OnExecute caches the
 * rigidbody and subscribes the step, and OnStop removes it again. The inputs are read from graph
 * parameters on each pass, so other tasks can change them while this one runs.
 */
#include "game/vehicle/tasks/FixRotation.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "vehicle/CarController.h"

namespace Car {

using engine::Vector3;

void FixRotation::OnExecute() {
    engine::Transform* self = agentTransform();
    rigibody = engine::Ref<engine::Rigidbody>(self ? self->GetComponent<engine::Rigidbody>() : nullptr);
    handler_ = graph()->onFixedUpdate.Subscribe([this] { PhysicsStep(); });
}

void FixRotation::OnUpdate() {
    const float input = inputDir.value();
    engine::Transform* self = agentTransform();
    if (auto* controller = self ? self->GetComponent<vehicle::CarController>() : nullptr)
        controller->throttleInput = input;
    // Fuel burns by the input's size, so reversing costs as much as driving forward: input -0.5
    // over 0.02 s takes 0.01.
    gas.SetValue(gas.value() - std::fabs(input) * engine::Time::deltaTime());
    if (engine::Rigidbody* rb = rigibody.Get()) {
        Vector3 av = rb->angularVelocity();
        // Keeps the pitch spin about x and drops yaw and roll, which would turn the body out of
        // the plane.
        rb->SetAngularVelocity(Vector3(av.x, 0.0f, 0.0f));
    }
}

void FixRotation::OnStop() {
    graph()->onFixedUpdate.Unsubscribe(handler_);
    handler_ = 0;
}

void FixRotation::PhysicsStep() {
    engine::Rigidbody* rb = rigibody.Get();
    engine::Transform* self = agentTransform();
    if (!rb || !self) return;
    auto* controller = self->GetComponent<vehicle::CarController>();
    const float input = inputDir.value();
    const float angleInput = angleInputDir.value();

    if (boost.value() && input > 0.0f) {
        rb->AddForce(Vector3(0.0f, 0.0f, 1.0f) * boostForce.value(), engine::ForceMode::Force);
        const float cap = boostSpeed.value();
        if (controller) controller->maxspeed = cap;
        const Vector3 v = rb->velocity();
        // The cap compares against three times metres per second and sets a
        // third of it back, as the tuned vehicles expect.
        if (cap < v.magnitude() * 3.0f) rb->SetVelocity(v.normalized() * cap * 0.33333f);
    } else if (controller) {
        controller->maxspeed = oldSpeed.value();
    }

    if (useRotate) {
        rb->SetMaxAngularVelocity(3.0f);
        rb->AddTorque(self->right() * (rotateForce.value() * angleInput),
                      engine::ForceMode::Force);
    }

    engine::Transform* body = rb->transform();
    const Vector3 f = body->forward();
    const Vector3 u = body->up();
    // Dropping x from both axes before rebuilding the rotation leaves pitch as the body's
    // remaining freedom; the position's x is zeroed below for the same reason.
    body->SetRotation(engine::Quaternion::LookRotation(Vector3(0.0f, f.y, f.z), Vector3(0.0f, u.y, u.z)));
    Vector3 p = body->position();
    p.x = 0.0f;
    body->SetPosition(p);

    if (useRotateEx) {
        // At a fixed step of 0.02 s, t is 0.1, so a spin of -2 against positive input becomes
        // -1.8. Clamp01 keeps a long step from overshooting zero.
        const float t = engine::Mathf::Clamp01(engine::Time::fixedDeltaTime() * 5.0f);
        Vector3 av = rb->angularVelocity();
        if (av.x < 0.0f && angleInput > 0.0f) rb->SetAngularVelocity(Vector3::Lerp(av, Vector3::zero, t));
        av = rb->angularVelocity();
        if (av.x > 0.0f && angleInput < 0.0f) rb->SetAngularVelocity(Vector3::Lerp(av, Vector3::zero, t));
    }
}

}  // namespace Car
