#pragma once
// What a collision hook learns about a contact: the other collider, its
// rigid body, object and transform, the contact points, the relative
// velocity and the impulse of the step. A Collision is made for one
// delivery; it holds handles, so a copy kept past the hook reads as none
// once the other side is gone.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    // Points from the other collider towards this one.
    Vector3 normal;
    // Negative while the shapes overlap.
    float separation = 0.0f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

class Collision {
public:
    // The other side of the contact.
    Collider* collider() const;
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    ContactPoint GetContact(int index) const {
        return index >= 0 && index < contactCount() ? contacts_[index] : ContactPoint{};
    }
    // The other side's velocity minus this side's, at the start of the step.
    const Vector3& relativeVelocity() const { return relativeVelocity_; }
    // Total impulse the contact applied during the step, newton seconds.
    const Vector3& impulse() const { return impulse_; }

private:
    friend class ContactTracker;

    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
    std::vector<ContactPoint> contacts_;
    Vector3 relativeVelocity_;
    Vector3 impulse_;
};

}  // namespace engine
