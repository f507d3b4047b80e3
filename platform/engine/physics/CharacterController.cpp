/*
 * Moves a capsule through the physics world by convex sweeps. Move splits the motion into a
 * horizontal slide that may climb and a vertical one that may not, then probes for ground and
 * writes the result to the transform and the collision object. Both slides rely on Sweep, which
 * filters hits through SweepCallback. SimpleMove adds a fall speed kept between calls and depends
 * on the grounded state the last Move left.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeSizing.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Keeps the closest hit that really blocks the sweep. Returning m_closestHitFraction unchanged
// skips a hit, so triggers, colliders on non-colliding layers and objects without a collider never
// shorten the move.
struct SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const PhysicsWorld& w,
                  const btCollisionObject* self, int layer)
        : ClosestConvexResultCallback(from, to), world(w), self(self), layer(layer) {
        direction = (to - from).normalized();
    }
    const PhysicsWorld& world;
    const btCollisionObject* self;
    int layer;
    btVector3 direction;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject) != self;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.ColliderOf(r.m_hitCollisionObject, child);
        if (!c || c->isTrigger() || !world.LayersCollide(layer, c->gameObject()->layer()))
            return m_closestHitFraction;
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
        // Leaving a surface already touched is always allowed.
        if (n.dot(direction) > -1e-3f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

}  // namespace

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(const Vector3& scale) {
    const std::string owner = "CharacterController of " + name();
    float r = physics_detail::SafeExtent(radius * std::max(scale.x, scale.z), owner, "radius");
    float h = std::isfinite(height) ? std::fabs(height) * scale.y : 0.0f;
    return std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2.0f * r));
}

bool CharacterController::Sweep(const Vector3& from, const Vector3& to, float& fraction,
                                Vector3& normal) {
    // Without a hit the fraction stays 1 and the normal is left unset. An unregistered or
    // shapeless controller reports the same, so callers take the path as free.
    fraction = 1.0f;
    if (!physics_ || !shape_) return false;
    auto* convex = static_cast<btConvexShape*>(shape_.get());
    Quaternion rot = transform()->rotation();
    Vector3 offset = rot * center;
    btTransform a = ToBt(from + offset, rot), b = ToBt(to + offset, rot);
    SweepCallback cb(a.getOrigin(), b.getOrigin(), *physics_, object_.get(), gameObject()->layer());
    physics_->dynamics_->convexSweepTest(convex, a, b, cb, 0.0f);
    if (!cb.hasHit()) return false;
    fraction = cb.m_closestHitFraction;
    normal = ToVector3(cb.m_hitNormalWorld.normalized());
    return true;
}

CollisionFlags CharacterController::Slide(Vector3& position, Vector3 motion, bool allowClimb) {
    CollisionFlags flags = CollisionFlags::None;
    // Compared with the y of a unit normal: a limit of 45 degrees gives about 0.707, and flatter
    // ground counts as floor.
    const float groundCos = std::cos(Mathf::Clamp(slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad);
    // Each pass handles one obstacle; after four, whatever motion is left is dropped, which bounds
    // the work in tight corners.
    for (int i = 0; i < 4 && motion.sqrMagnitude() > 1e-12f; ++i) {
        float length = motion.magnitude();
        Vector3 dir = motion / length;
        float fraction;
        Vector3 n;
        if (!Sweep(position, position + dir * (length + skinWidth), fraction, n)) {
            position += motion;
            break;
        }
        // The sweep reaches skinWidth further than the move, and the gap is taken off again: for a
        // 1 m move with a skin of 0.08, a hit at fraction 0.5 gives 0.54 - 0.08 = 0.46 m of
        // travel. The clamp keeps a closer hit from pushing the capsule backwards.
        float travel = std::max(0.0f, fraction * (length + skinWidth) - skinWidth);
        position += dir * travel;
        motion = dir * (length - travel);
        if (n.y >= groundCos) {
            flags = flags | CollisionFlags::Below;
        } else if (n.y < -0.5f) {
            flags = flags | CollisionFlags::Above;
        } else {
            flags = flags | CollisionFlags::Sides;
            if (allowClimb && stepOffset > 0.0f) {
                // A low ledge: try the rest of the move from higher up.
                Vector3 flat(motion.x, 0.0f, motion.z);
                Vector3 raised = position;
                float f;
                Vector3 m;
                if (!Sweep(position, position + Vector3(0, stepOffset, 0), f, m)) {
                    raised.y += stepOffset;
                    if (!Sweep(raised, raised + flat, f, m)) {
                        raised += flat;
                        float down;
                        Vector3 g;
                        if (Sweep(raised, raised - Vector3(0, stepOffset + skinWidth, 0), down,
                                  g) &&
                            g.y >= groundCos) {
                            // Lowers the capsule to just above the ledge: with stepOffset 0.3 and
                            // a skin of 0.08, a hit at fraction 0.5 of the 0.38 m sweep lowers it
                            // 0.11 m, a net climb of 0.19 m.
                            raised.y -= std::max(0.0f, down * (stepOffset + skinWidth) - skinWidth);
                            position = raised;
                            motion = Vector3(0, motion.y, 0);
                            allowClimb = false;
                            continue;
                        }
                    }
                }
            }
            // Too steep to walk up: slide along it without climbing.
            n.y = 0.0f;
            n.Normalize();
        }
        motion = Vector3::ProjectOnPlane(motion, n);
    }
    return flags;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!physics_detail::IsFinite(motion)) {
        Debug::LogError("CharacterController of " + name() +
                        ": the motion is not finite; ignored.");
        return CollisionFlags::None;
    }
    // While not registered, the motion applies without collisions, and flags, velocity and
    // grounded state keep their last values.
    if (!physics_) {
        transform()->SetPosition(transform()->position() + motion);
        return CollisionFlags::None;
    }
    physics_->Resolve();
    Transform* t = transform();
    Vector3 start = t->position();
    Vector3 position = start;
    CollisionFlags flags = CollisionFlags::None;
    // Shorter motions skip the slides, but ground state, pose and velocity are still refreshed
    // below.
    if (motion.magnitude() >= minMoveDistance) {
        Vector3 horizontal(motion.x, 0.0f, motion.z);
        Vector3 vertical(0.0f, motion.y, 0.0f);
        flags = Slide(position, horizontal, true);
        flags = flags | Slide(position, vertical, false);
    }
    // Standing still still needs to know whether there is ground below.
    if (!HasFlag(flags, CollisionFlags::Below)) {
        float f;
        Vector3 n;
        // Reaches 1.5 skin widths, past the gap a landing leaves. Any upward normal counts here,
        // even on ground steeper than slopeLimit.
        if (Sweep(position, position - Vector3(0, skinWidth * 1.5f, 0), f, n) && n.y > 0.0f)
            flags = flags | CollisionFlags::Below;
    }
    t->SetPosition(position);
    if (object_) {
        Vector3 p;
        Quaternion q;
        physics_->ShapePose(*this, p, q);
        object_->setWorldTransform(ToBt(p, q));
        lastPosition_ = t->position();
        lastRotation_ = t->rotation();
    }
    float dt = Time::deltaTime();
    // Measured from the distance really covered, so a blocked walker reads as slow or still. A
    // zero frame time gives zero velocity instead of a division by zero.
    velocity_ = dt > 0.0f ? (position - start) / dt : Vector3::zero;
    flags_ = flags;
    grounded_ = HasFlag(flags, CollisionFlags::Below);
    return flags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    float dt = Time::deltaTime();
    Vector3 g = physics_ ? physics_->gravity() : Vector3(0, -9.81f, 0);
    // With gravity -9.81 and frames of 0.02 s, the fall speed is about -0.196 after one airborne
    // frame and -0.392 after two; being grounded resets it. The y of speed is not used.
    fallSpeed_ = grounded_ ? 0.0f : fallSpeed_ + g.y * dt;
    Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    return grounded_;
}

}  // namespace engine
