/*
 * Ties a component's enabled life to its registration with the physics world, and answers
 * questions from the state that world keeps in the collider. Edits only mark the shape dirty for
 * the world to take in later, so attachedRigidbody resolves pending work before it reads the body.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (physics_) physics_->Unregister(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Install(*gameObject()->world()).Register(*this);
}

void Collider::OnDisable() {
    if (physics_) physics_->Unregister(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    shapeDirty_ = true;
    if (physics_) physics_->MarkDirty();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (physics_) {
        physics_->Resolve();
        return body_;
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    Bounds b(transform()->position(), Vector3::zero);
    if (!physics_ || !placed_ || !shape_) return b;
    btTransform pose;
    if (object_) {
        pose = object_->getWorldTransform();
    } else if (body_ && body_->body_ && body_->compound_ && childIndex_ >= 0 &&
               childIndex_ < body_->compound_->getNumChildShapes()) {
        // A solid collider of a body has no object of its own, so its pose is the body's pose
        // times its child transform in the compound. The index is checked first because the lookup
        // needs an existing child.
        pose = body_->body_->getWorldTransform() * body_->compound_->getChildTransform(childIndex_);
    } else {
        return b;
    }
    btVector3 mn, mx;
    shape_->getAabb(pose, mn, mx);
    b.SetMinMax(ToVector3(mn), ToVector3(mx));
    return b;
}

bool Collider::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                       float maxDistance) const {
    if (!physics_) return false;
    // Asks for all hits, triggers included, since another collider may lie in front of this one.
    // On a miss, hit is left untouched.
    for (const RaycastHit& h :
         physics_->RaycastAll(origin, direction, maxDistance, LayerMask::Everything,
                              QueryTriggerInteraction::Collide)) {
        if (h.collider() == this) {
            hit = h;
            return true;
        }
    }
    return false;
}

}  // namespace engine
