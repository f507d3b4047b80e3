/*
 * Steps vectors through space over time and builds perpendicular unit pairs. Slerp and
 * RotateTowards rely on SlerpUnclamped, which blends direction by angle and length linearly, and
 * falls back to a straight blend when a vector is too short to have a direction. SmoothDamp keeps
 * its state in the caller's currentVelocity, so the same variable must come back on each step.
 */
#include "engine/math/Vector3.h"

namespace engine {

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling it. With smoothTime 0.5 and deltaTime 0.1, x is 0.4 and
    // decay about 0.670.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTo = target;
    // Bounds the pull of a distant target. The target is then rebuilt from the shortened change,
    // so originalTo has to be saved beforehand for the overshoot test.
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    target = current - change;
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never overshoot: once past the target, stop on it.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : zero;
    }
    return output;
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float lenA = a.magnitude(), lenB = b.magnitude();
    if (lenA < kEpsilon || lenB < kEpsilon) return LerpUnclamped(a, b, t);
    Vector3 ua = a / lenA, ub = b / lenB;
    float dot = Mathf::Clamp(Dot(ua, ub), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // The part of ub at right angles to ua. From (2,0,0) to (0,4,0) at t 0.5, theta is 45 degrees
    // and len 3, giving about (2.12, 2.12, 0).
    Vector3 rel = ub - ua * dot;
    if (rel.sqrMagnitude() < 1e-12f) {
        if (dot > 0.0f) return LerpUnclamped(a, b, t);
        // Opposite directions: any perpendicular axis will do.
        rel = Cross(ua, std::fabs(ua.x) < 0.9f ? right : up);
    }
    rel.Normalize();
    float len = lenA + (lenB - lenA) * t;
    return (ua * std::cos(theta) + rel * std::sin(theta)) * len;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float lenA = current.magnitude(), lenB = target.magnitude();
    if (lenA < kEpsilon || lenB < kEpsilon) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    float angle = Angle(current, target) * Mathf::Deg2Rad;
    float len = Mathf::MoveTowards(lenA, lenB, maxMagnitudeDelta);
    if (angle < 1e-6f) return target.normalized() * len;
    // Turns the angle limit into a fraction: 30 degrees allowed out of 90 gives t = 1/3. The cap
    // at 1 stops the turn at the target.
    float t = Mathf::Min(1.0f, maxRadiansDelta / angle);
    return SlerpUnclamped(current / lenA, target / lenB, t).normalized() * len;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal.Normalize();
    // Normalize writes exact zeros for short vectors, so comparing with 0 is reliable.
    if (normal.sqrMagnitude() == 0.0f) normal = forward;
    tangent = ProjectOnPlane(tangent, normal);
    tangent.Normalize();
    if (tangent.sqrMagnitude() == 0.0f) {
        tangent = Cross(normal, std::fabs(normal.x) < 0.9f ? right : up).normalized();
    }
}

}  // namespace engine
