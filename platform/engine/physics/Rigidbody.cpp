/*
 * Keeps a body's settings and turns them, together with requested forces, into the state of a
 * Bullet body. The setters store the value in a field, and where Bullet holds a copy they push it
 * on through ConfigureBody or directly; without body_ the fields alone answer the getters. Forces
 * only add to pending sums, which ApplyPendingForces turns into velocity changes and clears, so it
 * has to run before the step that should feel them. Enabling registers the body with the physics
 * world, and disabling or destroying it unregisters it.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeSizing.h"

namespace engine {
namespace {

constexpr float kMinimumMass = 0.001f;

}  // namespace

// Defined here, as is the destructor, because the header only forward-declares the Bullet types
// its unique_ptr members own, and destroying those needs the full types.
Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (physics_) physics_->Unregister(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Install(*gameObject()->world()).Register(*this);
}

void Rigidbody::OnDisable() {
    if (physics_) physics_->Unregister(*this);
}

bool Rigidbody::Accepts(const Vector3& v, const char* what) const {
    if (physics_detail::IsFinite(v)) return true;
    Debug::LogError("Rigidbody of " + name() + ": " + what + " is not finite; it is ignored.");
    return false;
}

// AddForce divides by mass_, so it must stay above zero: 0, -5, NaN and infinity are all stored as
// 0.001. ConfigureBody then recomputes the inertia for the new mass.
void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass) || mass < kMinimumMass) {
        Debug::LogWarning("Rigidbody of " + name() + ": mass " + std::to_string(mass) +
                          " is not a positive number; using " + std::to_string(kMinimumMass) + ".");
        mass = kMinimumMass;
    }
    mass_ = mass;
    ConfigureBody();
}

// A negative or non-finite drag becomes 0 without a log, which keeps the divisor 1 + drag * dt in
// ApplyPendingForces at 1 or more.
void Rigidbody::SetDrag(float drag) {
    drag_ = std::isfinite(drag) && drag > 0.0f ? drag : 0.0f;
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::isfinite(drag) && drag > 0.0f ? drag : 0.0f;
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    maxAngularVelocity_ =
        std::isfinite(radiansPerSecond) && radiansPerSecond > 0.0f ? radiansPerSecond : 0.0f;
}

Vector3 Rigidbody::velocity() const {
    return body_ ? ToVector3(body_->getLinearVelocity()) : velocity_;
}

// Writes both the field and the Bullet body, since velocity() reads the body while there is one. A
// zero velocity does not wake a sleeping body; any other value does.
void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!Accepts(velocity, "the velocity")) return;
    velocity_ = velocity;
    if (body_) {
        body_->setLinearVelocity(ToBt(velocity));
        if (!velocity.ExactlyEquals(Vector3::zero)) body_->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? ToVector3(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (!Accepts(velocity, "the angular velocity")) return;
    angularVelocity_ = velocity;
    if (body_) {
        body_->setAngularVelocity(ToBt(velocity));
        if (!velocity.ExactlyEquals(Vector3::zero)) body_->activate(true);
    }
}

// Only records the value and marks the shape for rebuilding. With a Bullet body present,
// worldCenterOfMass() reads that body, which is not touched here.
void Rigidbody::SetCenterOfMass(const Vector3& local) {
    if (!Accepts(local, "the centre of mass")) return;
    centerOfMass_ = local;
    compoundDirty_ = true;
    if (physics_) physics_->MarkDirty();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (body_) return ToVector3(body_->getCenterOfMassPosition());
    return transform()->TransformPoint(centerOfMass_);
}

// Linear velocity plus spin crossed with the arm from the centre of mass. At rest but spinning at
// (0, 0, 2), a point one metre along x moves at (0, 2, 0). Bullet's call expects that arm in world
// axes, hence the subtraction without a rotation.
Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!body_)
        return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - worldCenterOfMass());
    btVector3 rel = ToBt(worldPoint) - body_->getCenterOfMassPosition();
    return ToVector3(body_->getVelocityInLocalPoint(rel));
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    ConfigureBody();
}

// The body leaves the world before its flags change and is added again afterwards, so that it is
// removed under the flags it was added with. An unchanged value returns early and avoids that
// work.
void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (physics_ && body_) {
        // Bullet keeps static and moving bodies in different lists.
        physics_->RemoveBodyFromWorld(*this);
        ConfigureBody();
        physics_->AddBodyToWorld(*this);
        compoundDirty_ = true;
        physics_->MarkDirty();
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    ConfigureBody();
}

// Brings the Bullet body in line with the fields; safe to repeat, and does nothing before a body
// exists. The order matters: mass comes before gravity, because Bullet derives the gravity force
// from the mass set at that time.
void Rigidbody::ConfigureBody() {
    if (!body_) return;
    btRigidBody& b = *body_;
    // Keeps the Bullet world from overwriting this body's gravity with its own, which would defeat
    // useGravity_.
    int flags = b.getFlags() | BT_DISABLE_WORLD_GRAVITY;
    b.setFlags(flags);
    int cflags = b.getCollisionFlags() &
                 ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (isKinematic_) {
        // A zero mass marks the body static; the kinematic flag replaces it.
        b.setMassProps(0.0f, btVector3(0, 0, 0));
        b.setCollisionFlags(cflags | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setActivationState(DISABLE_DEACTIVATION);
        b.setGravity(btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (compound_) {
            compound_->calculateLocalInertia(mass_, inertia);
        } else {
            // No solid shape: the inertia of a one-metre cube keeps it turnable.
            inertia = btVector3(1, 1, 1) * (mass_ / 6.0f);
        }
        b.setMassProps(mass_, inertia);
        b.setCollisionFlags(cflags);
        // setActivationState does not leave DISABLE_DEACTIVATION, so a body that was kinematic
        // needs the forced call or it could never sleep again.
        if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
        Vector3 g = useGravity_ && physics_ ? physics_->gravity() : Vector3::zero;
        b.setGravity(ToBt(g));
    }
    // A frozen axis gets factor 0 and a free one 1, so multiplying by the factors drops just the
    // frozen parts.
    auto free = [this](RigidbodyConstraints flag) {
        return HasConstraint(constraints_, flag) ? 0.0f : 1.0f;
    };
    b.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                free(RigidbodyConstraints::FreezePositionY),
                                free(RigidbodyConstraints::FreezePositionZ)));
    b.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                 free(RigidbodyConstraints::FreezeRotationY),
                                 free(RigidbodyConstraints::FreezeRotationZ)));
    // Bullet's own damping stays off because ApplyPendingForces applies drag; with both, bodies
    // would be slowed twice.
    b.setDamping(0.0f, 0.0f);
    b.setSleepingThresholds(0.05f, 0.05f);
    // The world-space inverse inertia, which ApplyPendingForces reads, is derived from the mass
    // properties set above and would otherwise be stale.
    b.updateInertiaTensor();
}

// Without a Bullet body this reports the remembered request. A kinematic body never counts as
// sleeping.
bool Rigidbody::IsSleeping() const {
    if (!body_) return sleepRequested_;
    return !isKinematic_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    velocity_ = angularVelocity_ = Vector3::zero;
    if (!body_) {
        sleepRequested_ = true;
        return;
    }
    if (isKinematic_) return;
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    sleepRequested_ = false;
    if (body_ && !isKinematic_) body_->activate(true);
}

// A pending move is returned at once, before any step. Otherwise the object's origin is found from
// Bullet's, which is the centre of mass: with that at (0, 2, 0), no rotation and comLocal_ (0,
// 0.5, 0), the result is (0, 1.5, 0).
Vector3 Rigidbody::position() const {
    if (hasMove_) return movePosition_;
    if (!body_) return transform()->position();
    const btTransform& t = body_->getWorldTransform();
    return ToVector3(t.getOrigin()) - ToQuaternion(t.getRotation()) * comLocal_;
}

Quaternion Rigidbody::rotation() const {
    if (hasRotationMove_) return moveRotation_;
    if (!body_) return transform()->rotation();
    return ToQuaternion(body_->getWorldTransform().getRotation());
}

// Only notes the target; a second call before it is used replaces the first.
void Rigidbody::MovePosition(const Vector3& position) {
    if (!Accepts(position, "the position to move to")) return;
    hasMove_ = true;
    movePosition_ = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!std::isfinite(rotation.x) || !std::isfinite(rotation.y) || !std::isfinite(rotation.z) ||
        !std::isfinite(rotation.w)) {
        Debug::LogError("Rigidbody of " + name() +
                        ": the rotation to move to is not finite; it is ignored.");
        return;
    }
    hasRotationMove_ = true;
    moveRotation_ = rotation.normalized();
}

// Sorts the force into a per-second rate or an instant change, dividing by the mass at the time of
// the call. With a mass of 2, a Force of 10 adds a rate of 5, worth 0.1 m/s over a step of 0.02 s,
// while an Impulse of 10 adds 5 m/s outright. Kinematic bodies ignore it.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!Accepts(force, "the force")) return;
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            linearAcceleration_ += force / mass_;
            break;
        case ForceMode::Acceleration:
            linearAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            linearVelocityChange_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            linearVelocityChange_ += force;
            break;
    }
    if (body_ && !force.ExactlyEquals(Vector3::zero)) body_->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform()->TransformDirection(force), mode);
}

// Unlike forces, Force and Impulse torques are stored undivided, as their effect depends on the
// body's orientation when the step begins.
void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!Accepts(torque, "the torque")) return;
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Acceleration:
            angularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            torqueImpulse_ += torque;
            break;
        case ForceMode::VelocityChange:
            angularVelocityChange_ += torque;
            break;
    }
    if (body_ && !torque.ExactlyEquals(Vector3::zero)) body_->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(transform()->TransformDirection(torque), mode);
}

// Both inputs are checked first, so a bad point does not leave the push applied without its turn.
// A force of (0, 0, 10) one metre along x from the centre gives a torque of (0, -10, 0).
void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!Accepts(force, "the force") || !Accepts(position, "the point of a force")) return;
    AddForce(force, mode);
    AddTorque(Vector3::Cross(position - worldCenterOfMass(), force), mode);
}

// Requires body_. The factors limit only what is added here; velocity already present on a frozen
// axis is left to ApplyConstraintsToVelocity.
void Rigidbody::ApplyPendingForces(float dt) {
    btRigidBody& b = *body_;
    btVector3 v = b.getLinearVelocity();
    btVector3 w = b.getAngularVelocity();
    btVector3 linFactor = b.getLinearFactor();
    btVector3 angFactor = b.getAngularFactor();
    v += (ToBt(linearAcceleration_) * dt + ToBt(linearVelocityChange_)) * linFactor;
    // Torques in force and impulse modes go through the inertia tensor;
    // the other two modes are mass-independent.
    const btMatrix3x3& invInertia = b.getInvInertiaTensorWorld();
    btVector3 fromTorque = invInertia * (ToBt(torque_) * dt + ToBt(torqueImpulse_));
    w += (fromTorque + ToBt(angularAcceleration_) * dt + ToBt(angularVelocityChange_)) * angFactor;
    // Cleared before the activity test, so sums never carry over into a later step, even when the
    // body is asleep and its velocities stay unwritten.
    linearAcceleration_ = linearVelocityChange_ = Vector3::zero;
    torque_ = torqueImpulse_ = angularAcceleration_ = angularVelocityChange_ = Vector3::zero;
    if (!b.isActive()) return;
    // Drag and the cap act after the new forces, so these are damped too. With drag 1 and dt 0.02,
    // 10 m/s becomes about 9.8; a spin of 10 under a cap of 7 is scaled by 0.7.
    v *= 1.0f / (1.0f + drag_ * dt);
    w *= 1.0f / (1.0f + angularDrag_ * dt);
    float speed = w.length();
    if (speed > maxAngularVelocity_ && speed > 0.0f) w *= maxAngularVelocity_ / speed;
    b.setLinearVelocity(v);
    b.setAngularVelocity(w);
}

// Clears motion on frozen axes whatever its source: with Y frozen, (3, -2, 1) becomes (3, 0, 1).
void Rigidbody::ApplyConstraintsToVelocity() {
    if (constraints_ == RigidbodyConstraints::None || !body_) return;
    body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
    body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
}

}  // namespace engine
