/*
 * Sets the velocity once at start, if there is a rigid body.
 */
#include "game/effects/Ctrl.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

void Ctrl::Start() {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vector3(10.0f, 0.0f, 0.0f));
}
