#pragma once
// A wheel as a ray suspension on the rigid body above it: each step a ray
// along the wheel's down axis finds the ground, a spring and damper push
// the body up at the contact, and the motor, brake and tyre friction curves
// push it along the ground. The wheel has no shape of its own; the body's
// colliders keep the chassis out of the ground.

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace engine {

class WheelCollider : public Collider {
public:
    WheelCollider();

    // In the object's frame: the wheel's centre at full compression.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    // Metres; a value that is not positive is clamped with a warning.
    float radius() const { return radius_; }
    void SetRadius(float radius);
    // Metres of travel below `center`.
    float suspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float distance);
    const JointSpring& suspensionSpring() const { return suspensionSpring_; }
    void SetSuspensionSpring(const JointSpring& spring);
    // Kilograms; sets how fast the wheel spins up in the air.
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Metres above the contact at which the wheel's forces act.
    float forceAppPointDistance = 0.0f;
    // Torque that slows a free-spinning wheel, per radian per second.
    float wheelDampingRate = 0.25f;
    const WheelFrictionCurve& forwardFriction() const { return forwardFriction_; }
    void SetForwardFriction(const WheelFrictionCurve& curve) { forwardFriction_ = curve; }
    const WheelFrictionCurve& sidewaysFriction() const { return sidewaysFriction_; }
    void SetSidewaysFriction(const WheelFrictionCurve& curve) { sidewaysFriction_ = curve; }

    // Newton metres; positive drives forward. Values that are not finite
    // are ignored with a logged error; brake torque below 0 counts as 0.
    float motorTorque() const { return motorTorque_; }
    void SetMotorTorque(float torque);
    float brakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float torque);
    // Degrees about the wheel's up axis; positive turns right.
    float steerAngle() const { return steerAngle_; }
    void SetSteerAngle(float degrees);

    // As of the last physics step.
    bool isGrounded() const { return grounded_; }
    bool GetGroundHit(WheelHit& hit) const;
    // Revolutions per minute.
    float rpm() const;
    // Where the visible wheel goes: its centre and rotation (steer, spin).
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    bool HasSimulatedShape() const override { return false; }

private:
    friend class PhysicsWorld;

    // One physics step, before the body is stepped, in three passes over
    // all wheels so that no wheel sees another's push of the same step:
    // find the ground and the load, push the suspension, then the tyres.
    // `share` is one over the grounded wheels of the same body.
    void Sense(float dt);
    void PushSuspension(float dt);
    void PushTyres(float dt, float share);
    void SpinFree(float dt);

    Vector3 center_;
    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    JointSpring suspensionSpring_;
    float mass_ = 20.0f;
    WheelFrictionCurve forwardFriction_{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;

    bool grounded_ = false;
    WheelHit hit_;
    // What Sense found for the passes after it.
    Ref<Rigidbody> groundBody_;
    Vector3 appPoint_;
    float load_ = 0.0f;
    // Metres the suspension is extended below `center`.
    float extension_ = 0.0f;
    // Spin, radians per second, and the accumulated spin angle in degrees.
    float angularVelocity_ = 0.0f;
    float spinAngle_ = 0.0f;
};

}  // namespace engine
