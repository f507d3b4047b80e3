/*
 * Converts rotations between quaternions, Euler angles, angle and axis, and direction vectors, and
 * interpolates between them. Trigonometry mostly runs in double and is narrowed to float at the
 * end. Because q and -q are the same rotation, the comparing and blending code works on the
 * absolute dot product or flips one input. Inputs too short to give a direction or a rotation fall
 * back to identity. Slerp, Lerp and RotateTowards all end in the unclamped versions.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;

// Degrees wrapped into [0, 360), with -0 and values that round up to 360
// read as 0.
float WrapDegrees(double degrees) {
    double d = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input, so -90 arrives here as -90 and becomes 270.
    if (d < 0.0) d += 360.0;
    float f = static_cast<float>(d);
    // An input of -1e-9 becomes 359.999999999, which rounds to 360 as a float and would break the
    // half-open range.
    if (f >= 360.0f || f == 0.0f) f = 0.0f;
    return f;
}

// Expects unit, mutually perpendicular axes. Each branch first solves for a component that is at
// least about one half in size and divides by four times it, so the divisor s stays near 2 or
// above. A half turn about X has diagonal 1, -1, -1: the trace is -1, the second branch gives s =
// 4 and qx = 1, and the rest are 0.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    // Columns of the rotation matrix are the rotated right, up and forward.
    double m00 = r.x, m01 = u.x, m02 = f.x;
    double m10 = r.y, m11 = u.y, m12 = f.y;
    double m20 = r.z, m21 = u.z, m22 = f.z;
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion(static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                      static_cast<float>(qw))
        .normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // Degrees to radians and halved in one factor, since a quaternion holds the sine and cosine of
    // half the angle.
    double hx = ex * (kPi / 360.0), hy = ey * (kPi / 360.0), hz = ez * (kPi / 360.0);
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz, expanded: Z applies first, Y last.
    double qx = cy * sx * cz + sy * cx * sz;
    double qy = sy * cx * cz - cy * sx * sz;
    double qz = cy * cx * sz - sy * sx * cz;
    double qw = cy * cx * cz + sy * sx * sz;
    return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
            static_cast<float>(qw)};
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Entries of the rotation matrix R = Ry * Rx * Rz.
    double m12 = 2.0 * (qy * qz - qw * qx);
    double sinX = -m12;
    // Rounding can push the value just past 1, where asin returns NaN.
    if (sinX > 1.0) sinX = 1.0;
    if (sinX < -1.0) sinX = -1.0;
    // asin yields -90 to 90 only, so a larger pitch comes back as an equivalent triple: Euler(100,
    // 0, 0) reads as (80, 180, 180).
    double ex = std::asin(sinX), ey, ez;
    if (std::fabs(sinX) < 0.9999995) {
        double m02 = 2.0 * (qx * qz + qw * qy);
        double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
        double m10 = 2.0 * (qx * qy + qw * qz);
        double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Pitched straight up or down: yaw and roll share one axis, so all
        // of it goes to yaw.
        double m20 = 2.0 * (qx * qz - qw * qy);
        double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        // m02, m22, m10 and m11 all shrink to nearly 0 here, while m20 and m00 still hold the
        // turn. Euler(90, 30, 10) reads back as (90, 20, 0).
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    const double toDeg = 180.0 / kPi;
    return {WrapDegrees(ex * toDeg), WrapDegrees(ey * toDeg), WrapDegrees(ez * toDeg)};
}

Quaternion Quaternion::normalized() const {
    float n = std::sqrt(Dot(*this, *this));
    if (n < Mathf::Epsilon * 8.0f) return identity;
    return {x / n, y / n, z / n, w / n};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    // Picks the form with w >= 0, which keeps the angle in 0..180: 270 degrees about Y reads as 90
    // degrees about -Y.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    angle = static_cast<float>(2.0 * std::acos(std::fmin(1.0, q.w)) * (180.0 / kPi));
    // This is the sine of the half angle, the factor AngleAxis multiplied the axis by; near 0 it
    // cannot be divided out.
    float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    if (s < 1e-6f) {
        axis = Vector3::right;
    } else {
        axis = Vector3(q.x / s, q.y / s, q.z / s);
    }
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity;
    double half = angle * (kPi / 360.0);
    float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity;
    // up need not be unit length or perpendicular to forward. The operand order matters: up x
    // forward gives right, and swapping them would negate it.
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    r.Normalize();
    // f and r are already unit length and perpendicular, so u needs no normalising.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity;
    if (d <= -1.0f + 1e-6f) {
        // Opposite vectors leave the axis open, so one perpendicular to a is chosen. Crossing with
        // right gives almost nothing when a lies along X, and up takes over.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos, which after normalising is the half-angle
    // form. From (1, 0, 0) to (0, 1, 0) gives (0, 0, 1, 1), so 90 degrees about Z.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // Rotations closer than about 0.16 degrees count as equal, which also makes RotateTowards snap
    // to its goal.
    if (d > 1.0f - kEpsilon) return 0.0f;
    return static_cast<float>(std::acos(static_cast<double>(d)) * 2.0 * (180.0 / kPi));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n < Mathf::Epsilon * 8.0f) return identity;
    // Dividing by the squared length keeps this a true inverse for a non-unit q: (0, 0, 0, 2)
    // gives w = 0.5, and 2 * 0.5 = 1.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    double ax = a.x, ay = a.y, az = a.z, aw = a.w;
    double bx = b.x, by = b.y, bz = b.z, bw = b.w;
    double d = ax * bx + ay * by + az * bz + aw * bw;
    if (d < 0.0) {
        bx = -bx, by = -by, bz = -bz, bw = -bw;
        d = -d;
    }
    double ka, kb;
    // For nearly equal rotations sin(theta) approaches 0, so linear weights replace the division.
    // This branch also catches a dot product rounded above 1, which acos could not take.
    if (d > 0.9999995) {
        ka = 1.0 - t;
        kb = t;
    } else {
        double theta = std::acos(d);
        double s = std::sin(theta);
        ka = std::sin((1.0 - t) * theta) / s;
        kb = std::sin(t * theta) / s;
    }
    Quaternion r(static_cast<float>(ka * ax + kb * bx), static_cast<float>(ka * ay + kb * by),
                 static_cast<float>(ka * az + kb * bz), static_cast<float>(ka * aw + kb * bw));
    return r.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Linear weights do not turn at an even rate: a quarter of the way from identity to 90 degrees
    // gives about 21.6 degrees, where Slerp gives 22.5.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float k = 1.0f - t;
    return Quaternion(k * a.x + t * sign * b.x, k * a.y + t * sign * b.y, k * a.z + t * sign * b.z,
                      k * a.w + t * sign * b.w)
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
    float angle = Angle(from, to);
    // A zero angle must return here, before the division below. With an angle of 30, a delta of 10
    // gives t = 1/3 and a delta of -10 gives -1/3.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

}  // namespace engine
