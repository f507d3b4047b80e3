/*
 * Resolves the handles stored in hits and contacts anew on each call. The transform and game
 * object are reached through the collider, so both follow it.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelHit.h"

namespace engine {

Collider* RaycastHit::collider() const {
    return colliderRef.Get();
}
Rigidbody* RaycastHit::rigidbody() const {
    return rigidbodyRef.Get();
}
Collider* Collision::collider() const {
    return collider_.Get();
}
Rigidbody* Collision::rigidbody() const {
    return rigidbody_.Get();
}
Collider* WheelHit::collider() const {
    return colliderRef.Get();
}

Transform* RaycastHit::transform() const {
    Collider* c = collider();
    return c ? c->transform() : nullptr;
}

// Goes through collider() and tests the result, so a handle that yields null gives null here
// rather than a call on it.
GameObject* Collision::gameObject() const {
    Collider* c = collider();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    Collider* c = collider();
    return c ? c->transform() : nullptr;
}

}  // namespace engine
