/*
 * Simulates a wheel with one ray cast and impulses on the Bullet body. Sense finds the ground and
 * stores the contact, load and application point; PushSuspension and PushTyres turn those into
 * impulses, so they need a Sense of the same step before them and return early while grounded_ is
 * false. Where the ground is a dynamic body it receives the opposite impulses. In the air SpinFree
 * drives the spin from torque; on the ground PushTyres derives it from the rolling speed and slip.
 * The getters report what the last step left behind.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeSizing.h"

namespace engine {
namespace {

// Below this forward speed slips are measured against it instead, so a
// wheel at rest has finite slips.
constexpr float kSlipSpeedFloor = 1.0f;

float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

}  // namespace

// Starts fully extended, so GetWorldPose shows a hanging wheel before the first Sense.
WheelCollider::WheelCollider() {
    extension_ = suspensionDistance_;
}

std::unique_ptr<btCollisionShape> WheelCollider::BuildShape(const Vector3&) {
    return nullptr;
}

void WheelCollider::SetCenter(const Vector3& center) {
    if (!physics_detail::IsFinite(center)) {
        Debug::LogError("WheelCollider of " + name() + ": the centre is not finite; ignored.");
        return;
    }
    center_ = center;
}

void WheelCollider::SetRadius(float radius) {
    radius_ = physics_detail::SafeExtent(radius, "WheelCollider of " + name(), "radius");
}

// Negative and non-finite distances become 0, which leaves a rigid suspension with no travel.
void WheelCollider::SetSuspensionDistance(float distance) {
    suspensionDistance_ = std::max(0.0f, Finite(distance, 0.0f));
    // Keeps the current pose within a shortened travel until the next Sense measures it again.
    extension_ = std::min(extension_, suspensionDistance_);
}

void WheelCollider::SetSuspensionSpring(const JointSpring& spring) {
    suspensionSpring_.spring = std::max(0.0f, Finite(spring.spring, 0.0f));
    suspensionSpring_.damper = std::max(0.0f, Finite(spring.damper, 0.0f));
    suspensionSpring_.targetPosition = Mathf::Clamp01(Finite(spring.targetPosition, 0.5f));
}

void WheelCollider::SetMass(float mass) {
    // SpinFree divides by an inertia proportional to the mass, so zero must not get through.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Debug::LogWarning("WheelCollider of " + name() + ": mass must be positive; using 1.");
        mass = 1.0f;
    }
    mass_ = mass;
}

void WheelCollider::SetMotorTorque(float torque) {
    if (!std::isfinite(torque)) {
        Debug::LogError("WheelCollider of " + name() + ": motor torque is not finite; ignored.");
        return;
    }
    motorTorque_ = torque;
}

void WheelCollider::SetBrakeTorque(float torque) {
    if (!std::isfinite(torque)) {
        Debug::LogError("WheelCollider of " + name() + ": brake torque is not finite; ignored.");
        return;
    }
    brakeTorque_ = std::max(0.0f, torque);
}

void WheelCollider::SetSteerAngle(float degrees) {
    if (!std::isfinite(degrees)) {
        Debug::LogError("WheelCollider of " + name() + ": steer angle is not finite; ignored.");
        return;
    }
    steerAngle_ = degrees;
}

// Leaves the caller's hit untouched when the wheel is in the air.
bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

float WheelCollider::rpm() const {
    return angularVelocity_ * 60.0f / (2.0f * Mathf::PI);
}

// The wheel hangs extension_ below the centre along the object's up axis; spin turns it about x
// and steering about y, both in degrees.
void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    Transform* t = transform();
    position = t->TransformPoint(center_) - t->up() * extension_;
    rotation = t->rotation() * Quaternion::Euler(spinAngle_, steerAngle_, 0.0f);
}

// Treats the wheel as a solid disc: mass 20 and radius 0.5 give an inertia of 2.5, so a torque of
// 10 over 0.02 s adds 0.08 rad/s before damping.
void WheelCollider::SpinFree(float dt) {
    float inertia = 0.5f * mass_ * radius_ * radius_;
    float w =
        angularVelocity_ + (motorTorque_ - wheelDampingRate * angularVelocity_) / inertia * dt;
    float brake = brakeTorque_ / inertia * dt;
    // The brake can stop the spin but not reverse it: with a brake step of 0.8, a spin of 0.5
    // becomes 0 and a spin of 2 becomes 1.2.
    w = std::fabs(w) <= brake ? 0.0f : w - std::copysign(brake, w);
    angularVelocity_ = w;
}

// Only measures and applies no impulse, so wheels sensed later in the pass still see the same
// velocities.
void WheelCollider::Sense(float dt) {
    Rigidbody* body = body_;
    Transform* t = transform();
    const Vector3 up = t->up();
    const Vector3 origin = t->TransformPoint(center_);
    // Reaches the bottom of the tyre at full extension, 0.3 + 0.5 = 0.8 with the defaults.
    const float length = suspensionDistance_ + radius_;
    RaycastHit ray;
    // A wheel with no body, or with a kinematic one, counts as airborne and spins freely.
    bool hitGround =
        body && body->body_ && !body->isKinematic() &&
        physics_->WheelRay(origin, -up, length, physics_->CollisionMaskOf(gameObject()->layer()),
                           body, ray);
    if (!hitGround) {
        grounded_ = false;
        hit_ = WheelHit{};
        load_ = 0.0f;
        extension_ = suspensionDistance_;
        SpinFree(dt);
        spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * dt * Mathf::Rad2Deg, 360.0f);
        return;
    }
    btRigidBody& rb = *body->body_;
    // The later passes skip their impulses on a sleeping body, so without this a parked vehicle
    // would not answer its motor.
    if (motorTorque_ != 0.0f) rb.activate(true);
    groundBody_ = ray.rigidbody();
    // A hit at 0.6 with radius 0.5 and travel 0.3 leaves 0.1 of extension and 0.2 of compression.
    // A hit closer than the radius clamps to full compression.
    extension_ = Mathf::Clamp(ray.distance - radius_, 0.0f, suspensionDistance_);
    const float compression = suspensionDistance_ - extension_;
    appPoint_ = ray.point + up * forceAppPointDistance;

    // A spring towards the target point of the travel and a damper on its
    // speed; the suspension can push the wheel down, never pull it up.
    Vector3 v = body->GetPointVelocity(appPoint_);
    // Measured against the ground body, so riding on a moving platform does not count as
    // suspension speed.
    if (Rigidbody* g = groundBody_.Get()) v -= g->GetPointVelocity(appPoint_);
    const JointSpring& s = suspensionSpring_;
    // With the default spring, travel 0.3 and compression 0.2 the load is 35000 * (0.2 - 0.15) =
    // 1750 N at rest; moving up at 0.1 m/s takes off 450 N.
    float load = s.spring * (compression - s.targetPosition * suspensionDistance_) -
                 s.damper * Vector3::Dot(v, up);
    load_ = std::max(0.0f, load);

    grounded_ = true;
    // The directions and slips stay at their defaults until PushTyres fills them in.
    hit_ = WheelHit{};
    hit_.point = ray.point;
    hit_.normal = ray.normal;
    hit_.force = load_;
    hit_.colliderRef = ray.colliderRef;
}

void WheelCollider::PushSuspension(float dt) {
    if (!grounded_ || !body_ || !body_->body_ || !body_->body_->isActive()) return;
    btRigidBody& rb = *body_->body_;
    Vector3 impulse = transform()->up() * (load_ * dt);
    // Bullet expects the offset from the centre of mass, not a world position.
    rb.applyImpulse(ToBt(impulse), ToBt(appPoint_) - rb.getCenterOfMassPosition());
    Rigidbody* g = groundBody_.Get();
    if (g && g->body_ && !g->isKinematic())
        g->body_->applyImpulse(ToBt(-impulse),
                               ToBt(appPoint_) - g->body_->getCenterOfMassPosition());
}

// Corrects sideways motion first, then applies motor and brake, and finally derives the spin from
// the resulting speed.
void WheelCollider::PushTyres(float dt, float share) {
    if (!grounded_ || !body_ || !body_->body_) return;
    btRigidBody& rb = *body_->body_;
    Transform* t = transform();
    const Vector3 up = t->up();
    const Vector3 n = hit_.normal;
    const Vector3 app = appPoint_;
    const btVector3 relBody = ToBt(app) - rb.getCenterOfMassPosition();
    Rigidbody* groundBody = groundBody_.Get();
    btRigidBody* ground = groundBody && groundBody->body_ && !groundBody->isKinematic()
                              ? groundBody->body_.get()
                              : nullptr;
    // Reads the live velocity, so a call after a push includes its effect.
    auto relVelocity = [&]() {
        Vector3 v = ToVector3(rb.getVelocityInLocalPoint(relBody));
        if (groundBody) v -= groundBody->GetPointVelocity(app);
        return v;
    };
    auto push = [&](const Vector3& impulse) {
        rb.applyImpulse(ToBt(impulse), relBody);
        if (ground)
            ground->applyImpulse(ToBt(-impulse), ToBt(app) - ground->getCenterOfMassPosition());
    };
    // Speed gained along dir per unit of impulse at the contact, both bodies included; dividing a
    // speed by it gives the impulse that cancels that speed.
    auto denominator = [&](const Vector3& dir) {
        float d = rb.computeImpulseDenominator(ToBt(app), ToBt(dir));
        if (ground) d += ground->computeImpulseDenominator(ToBt(app), ToBt(dir));
        return d > 0.0f ? d : 0.0f;
    };

    // Ground directions with the steering applied.
    Vector3 forward = Quaternion::AngleAxis(steerAngle_, up) * t->forward();
    forward = (forward - n * Vector3::Dot(forward, n)).normalized();
    // The projection vanishes when the wheel points straight along the ground normal.
    if (forward.ExactlyEquals(Vector3::zero)) forward = t->forward();
    Vector3 side = Vector3::Cross(n, forward).normalized();

    Vector3 v = relVelocity();
    float vf = Vector3::Dot(v, forward);
    float vs = Vector3::Dot(v, side);
    float forwardSlip = 0.0f, sidewaysSlip = 0.0f, appliedForward = 0.0f;
    const float grip = load_ * dt;  // the impulse one unit of friction allows
    if (rb.isActive() && grip > 0.0f) {
        // Sideways: stop the slide if the tyre holds, else slide on the
        // curve. Each grounded wheel takes its share of the body's slide.
        float ds = denominator(side);
        if (ds > 0.0f) {
            // A slide of 2 m/s with ds 0.001 and share 0.25 asks for -500; four such wheels
            // together cancel the slide instead of overcorrecting it fourfold.
            float wanted = -vs / ds * share;
            // Up to the curve's peak, SlipFor and Evaluate cancel out and the full impulse is
            // allowed. Beyond it the grip drops: on the default sideways curve, asking for twice
            // the peak gives slip 0.4 and a limit of about 0.81 * grip.
            float slip = sidewaysFriction_.SlipFor(std::fabs(wanted) / grip);
            float limit = sidewaysFriction_.Evaluate(slip) * grip;
            push(side * std::copysign(std::min(std::fabs(wanted), limit), wanted));
            sidewaysSlip = std::copysign(slip, vs);
        }
        // Along: the motor pushes, the brake holds up to its torque.
        float df = denominator(forward);
        if (df > 0.0f) {
            float drive = motorTorque_ / radius_ * dt;
            float brakeCap = brakeTorque_ / radius_ * dt;
            float after = vf + drive * df;
            // Cancels only the speed left after the motor, within the brake's cap, so braking does
            // not push the vehicle backwards.
            float brake = Mathf::Clamp(-after / df * share, -brakeCap, brakeCap);
            float wanted = drive + brake;
            float slip = forwardFriction_.SlipFor(std::fabs(wanted) / grip);
            float limit = forwardFriction_.Evaluate(slip) * grip;
            appliedForward = std::copysign(std::min(std::fabs(wanted), limit), wanted);
            push(forward * appliedForward);
            forwardSlip = wanted != 0.0f ? std::copysign(slip, wanted) : 0.0f;
        }
    }

    // The wheel rolls with the ground, plus its spin when the tyre slips.
    float rolled = Vector3::Dot(relVelocity(), forward);
    bool holds = std::fabs(forwardSlip) <= forwardFriction_.extremumSlip;
    // The floor lets a wheel spin up from standstill: slip 0.8 at rolled 0 gives 0.8 m/s at the
    // tread, or 1.6 rad/s at radius 0.5.
    float slipSpeed = holds ? 0.0f : forwardSlip * std::max(std::fabs(rolled), kSlipSpeedFloor);
    angularVelocity_ = (rolled + slipSpeed) / radius_;
    // A braked tyre past its peak that pushes against the motion is locked, so it slides without
    // turning.
    if (brakeTorque_ > 0.0f && !holds && appliedForward * rolled < 0.0f) angularVelocity_ = 0.0f;
    // Wrapping keeps the angle small enough for float precision.
    spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * dt * Mathf::Rad2Deg, 360.0f);

    hit_.forwardDir = forward;
    hit_.sidewaysDir = side;
    hit_.forwardSlip = forwardSlip;
    hit_.sidewaysSlip = sidewaysSlip;
}

}  // namespace engine
