#pragma once
// A body the simulation moves: mass, drag, velocities, gravity, kinematic
// mode, axis constraints and sleep, and forces in the four force modes. The
// solid colliders on its object and below it form its shape. Forces and
// impulses added between steps are applied at the start of the next step,
// so reading the velocity right after AddForce still gives the old value.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Kilograms. A value that is not positive or not finite is clamped to
    // the smallest mass with a logged warning: a dynamic body needs one.
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear drag: each step the velocity is divided by (1 + drag * dt).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Radians per second; the angular speed is clamped to it every step.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    // In the object's frame.
    const Vector3& centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(const Vector3& local);
    Vector3 worldCenterOfMass() const;
    // Velocity of the body at a world point, rotation included.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    bool IsSleeping() const;
    // Stops the body until something touches it or a force wakes it.
    void Sleep();
    void WakeUp();

    // The simulated pose of the object (not of the centre of mass).
    Vector3 position() const;
    Quaternion rotation() const;
    // Moves the body to the pose in the next step; a kinematic body sweeps
    // there and pushes what is in the way.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Forces through the centre of mass in world axes. A force or torque
    // that is not finite is ignored with a logged error.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) {
        AddForce(Vector3(x, y, z), mode);
    }
    // In the object's own axes.
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddTorque(float x, float y, float z, ForceMode mode = ForceMode::Force) {
        AddTorque(Vector3(x, y, z), mode);
    }
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: it also turns the body about its centre.
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class WheelCollider;
    friend class CharacterController;
    friend class Collider;
    friend class ContactTracker;

    bool Accepts(const Vector3& v, const char* what) const;
    // Applies what was added since the last step, then drag and the angular
    // speed cap; called by the physics world before it steps.
    void ApplyPendingForces(float dt);
    // The frozen parts of the velocities set to zero.
    void ApplyConstraintsToVelocity();
    void ConfigureBody();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    Vector3 centerOfMass_;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    // Values held while the body is not simulated.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    bool sleepRequested_ = false;

    // Added since the last step: per-second rates and instant changes.
    Vector3 linearAcceleration_;
    Vector3 linearVelocityChange_;
    Vector3 torque_;
    Vector3 torqueImpulse_;
    Vector3 angularAcceleration_;
    Vector3 angularVelocityChange_;
    bool hasMove_ = false;
    Vector3 movePosition_;
    bool hasRotationMove_ = false;
    Quaternion moveRotation_;

    // Book-keeping of the physics world, valid while registered.
    PhysicsWorld* physics_ = nullptr;
    int slot_ = -1;
    // Place in the world's registration list.
    int order_ = -1;
    bool compoundDirty_ = true;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> solids_;
    Vector3 lastPosition_;
    Quaternion lastRotation_;
    Vector3 velocityBeforeStep_;
    // Centre of mass from the object's origin, in the body's rotated frame.
    Vector3 comLocal_;
    bool poseBroken_ = false;
};

}  // namespace engine
