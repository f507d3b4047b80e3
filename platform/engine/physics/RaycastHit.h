#pragma once
// One hit of a ray or sweep query: where, which surface normal, how far
// along the ray, and what was hit (as handles, so a kept hit never dangles).

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    // Metres from the query's origin.
    float distance = 0.0f;
    Ref<Collider> colliderRef;
    Ref<Rigidbody> rigidbodyRef;

    Collider* collider() const;
    Rigidbody* rigidbody() const;
    // The collider's transform, or null when the collider is gone.
    Transform* transform() const;
};

}  // namespace engine
