/*
 * Splits driving in two: Update steers the transform towards the current point, and FixedUpdate
 * pushes the body along wherever the transform then faces. A car without a rigid body is marked
 * idle at the start and does neither.
 */
#include "game/traffic/AICar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

using engine::Quaternion;
using engine::Vector3;

void AICar::Start() {
    if (!GetComponent<engine::Rigidbody>()) {
        engine::Debug::LogError("AICar " + gameObject()->name() + ": no rigid body; the car stays idle.");
        idle_ = true;
    }
}

void AICar::Update() {
    RoadPoint* target = point.Get();
    if (idle_ || !target) return;
    engine::Transform* self = transform();
    const Vector3 toPoint = target->transform()->position() - self->position();
    oldRotation = self->eulerAngles();
    // A zero offset has no direction to look along, so the turn is skipped for that frame.
    if (toPoint.sqrMagnitude() > 0.0f) {
        // Only the heading is kept, so a point higher or lower than the car does not tilt it. A
        // frame of 0.02 s turns it by at most 2 degrees.
        saveangle = Vector3(0.0f, Quaternion::LookRotation(toPoint).eulerAngles().y, 0.0f);
        const Quaternion wanted = Quaternion::Euler(saveangle);
        self->SetRotation(Quaternion::RotateTowards(self->rotation(), wanted,
                                                    kTurnDegreesPerSecond * engine::Time::deltaTime()));
    }
    if (toPoint.magnitude() < kReached) point = target->next;
}

void AICar::FixedUpdate() {
    if (idle_) return;
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body) return;
    engine::Transform* self = transform();
    // This replaces the whole velocity, its vertical part included, on every step.
    body->SetVelocity(self->forward() * kSpeed);
    body->AddForce(-self->up() * kDownForce);
}
