#pragma once
// A rotation as a unit quaternion (x, y, z, w), in the engine's left-handed
// frame (x right, y up, z forward). Euler angles are degrees applied Z,
// then X, then Y, and read back in 0..360. `q * v` rotates v; `a * b`
// rotates by b first, then by a.

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Degrees, each in [0, 360).
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
    // Angle in degrees and unit axis; the axis is (1, 0, 0) for no rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    void SetFromToRotation(const Vector3& from, const Vector3& to) {
        *this = FromToRotation(from, to);
    }
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up) {
        *this = LookRotation(view, up);
    }
    constexpr bool ExactlyEquals(const Quaternion& o) const {
        return x == o.x && y == o.y && z == o.z && w == o.w;
    }

    // Degrees; rotates z about Z, then x about X, then y about Y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Degrees about `axis` (normalised here); identity for a zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // Rotation whose forward is `forward` and whose up is as close to `up` as
    // possible. Identity for a zero forward; when forward and up are
    // parallel, the shortest turn from (0, 0, 1) to forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees between two rotations, 0..180.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Inverse(const Quaternion& q);
    static Quaternion Normalize(const Quaternion& q) { return q.normalized(); }
    // Spherical interpolation along the shorter arc; t clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Component-wise along the shorter arc, then normalised; t clamped.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from `from` towards `to` by at most maxDegreesDelta and lands on
    // `to`; a negative delta turns away.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                    float maxDegreesDelta);

    static constexpr float kEpsilon = 0.000001f;
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v + 2w(u x v) + 2u x (u x v), with u the vector part.
    float tx = 2.0f * (q.y * v.z - q.z * v.y);
    float ty = 2.0f * (q.z * v.x - q.x * v.z);
    float tz = 2.0f * (q.x * v.y - q.y * v.x);
    return {v.x + q.w * tx + (q.y * tz - q.z * ty), v.y + q.w * ty + (q.z * tx - q.x * tz),
            v.z + q.w * tz + (q.x * ty - q.y * tx)};
}
// True when both describe (nearly) the same rotation, q and -q included.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    float d = Quaternion::Dot(a, b);
    return (d < 0.0f ? -d : d) > 1.0f - Quaternion::kEpsilon;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

}  // namespace engine
