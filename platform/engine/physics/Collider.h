#pragma once
// Base of the shapes that take part in physics. A collider is solid or a
// trigger; it belongs to the rigid body found on its object or above it
// (its attachedRigidbody), or stands still in the world when there is none.
// The physics world owns the simulation; the collider describes the shape
// in its object's frame and re-registers itself when it is enabled.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct RaycastHit;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool enabled() const { return enabledSelf(); }
    void SetEnabled(bool enabled) { SetEnabledSelf(enabled); }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The rigid body this collider moves with; null for a static collider
    // or one that is not enabled.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape as the simulation last placed it;
    // empty (zero size at the object's position) while not simulated.
    Bounds bounds() const;
    // A ray against this collider alone.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance) const;

    // The simulation's shape in the collider's own frame for the given
    // world scale; null when the collider has no shape of its own (wheels).
    // Sizes that are zero or not finite are clamped with a logged warning.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) = 0;
    // Where the shape sits in the object's frame, before scaling.
    virtual Vector3 ShapeOffset() const { return Vector3::zero; }
    // Whether a solid version of this shape may ride on a dynamic body.
    virtual bool SupportsDynamicBody() const { return true; }
    // A collider that moves itself without a rigid body (a character
    // controller): it is simulated as kinematic, so it meets static
    // colliders and triggers.
    virtual bool MovesOnItsOwn() const { return false; }
    // False for colliders simulated by the engine itself (wheels).
    virtual bool HasSimulatedShape() const { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Size or offset changed: the physics world rebuilds the shape before
    // its next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class Rigidbody;

    bool isTrigger_ = false;

protected:
    // Book-keeping of the physics world, valid while registered.
    PhysicsWorld* physics_ = nullptr;
    int slot_ = -1;
    // Place in the world's registration list.
    int order_ = -1;
    Rigidbody* body_ = nullptr;
    int childIndex_ = -1;
    bool shapeDirty_ = true;
    bool placed_ = false;
    bool needsPlacement_ = false;
    std::unique_ptr<btCollisionShape> shape_;
    // Set for static colliders and triggers, which are objects of their own;
    // solid colliders of a body are parts of the body's compound shape.
    std::unique_ptr<btCollisionObject> object_;
    Vector3 lastPosition_;
    Quaternion lastRotation_;
    Vector3 lastScale_;
    // The transform whose moves the world watches for this collider (an
    // object of its own without a body, read in when it moves); else null.
    Transform* watched_ = nullptr;
    // Pose relative to the body's frame (trigger colliders of a body).
    Vector3 localPosition_;
    Quaternion localRotation_;
};

}  // namespace engine
