/*
 * Sets the mass centre once, then adds the pull on every physics step.
 */
#include "game/vehicle/SetMassCenter.h"

#include "engine/physics/Rigidbody.h"

void SetMassCenter::Start() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body) return;
    body->Sleep();
    // A local position is relative to the marker's parent, so the marker should be a direct child
    // of the body.
    if (center) body->SetCenterOfMass(center->localPosition());
}

void SetMassCenter::FixedUpdate() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (body && !body->IsSleeping())
        body->AddForce(engine::Vector3(0, -5, 0), engine::ForceMode::Force);
}
