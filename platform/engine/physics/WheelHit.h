#pragma once
// The ground contact of a wheel in the last physics step.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct WheelHit {
    Vector3 point;
    Vector3 normal;
    // Rolling and sideways directions on the ground.
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    // Suspension force, newtons.
    float force = 0.0f;
    // Positive when the tyre pushes forward (driving) or slides to the right.
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Ref<Collider> colliderRef;

    Collider* collider() const;
};

}  // namespace engine
