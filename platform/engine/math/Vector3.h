/*
 * Supplies the inline arithmetic, measures and blends on three floats. Normalize underlies
 * normalized() and turns a vector no longer than kEpsilon into zero instead of dividing by a tiny
 * length, so code that needs a direction has to handle a zero result. Lerp and Slerp limit t to
 * 0..1 and hand over to their unclamped forms. OrthoNormalize and SmoothDamp also write through
 * their reference parameters. The named constants are declared in the struct and defined after it,
 * because Vector3 is an incomplete type until its closing brace.
 */
#pragma once
// A 3D vector or point with public x, y and z, in the engine's left-handed
// frame: x right, y up, z forward. Equality is approximate (the squared
// distance below 1e-10); ExactlyEquals compares bit for bit.

#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    // The zero defaults are what make `return {}` in Project yield the zero vector.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // Both ways implicit, as game code mixes 2D and 3D positions freely.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
    // Drops z, so a trip through Vector2 and back returns with z = 0.
    constexpr operator Vector2() const { return {x, y}; }

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    // Does no range check: 0 is x, 1 is y, and every other index, negative ones included, lands on
    // z.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    // Needs no square root, so it suits comparisons against a squared limit. Components beyond
    // about 1.8e19 overflow to infinity when squared.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Unit length, or zero for vectors too short to have a direction.
    Vector3 normalized() const {
        Vector3 v = *this;
        v.Normalize();
        return v;
    }
    void Normalize() {
        // (0,3,4) has m = 5 and becomes (0, 0.6, 0.8). A NaN length fails the test below and also
        // ends as zero.
        float m = magnitude();
        if (m > kEpsilon) {
            x /= m;
            y /= m;
            z /= m;
        } else {
            x = y = z = 0.0f;
        }
    }
    constexpr bool ExactlyEquals(const Vector3& o) const {
        // Float == treats 0 and -0 as equal, and a NaN component matches nothing, not even itself.
        return x == o.x && y == o.y && z == o.z;
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Perpendicular to both inputs, and zero when they are parallel. Order matters: right x up
    // gives forward, up x right gives back.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static float Distance(const Vector3& a, const Vector3& b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    // A t outside 0..1 extrapolates: from 0 to 10 with t = 1.5 gives 15.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Moves by at most maxDistanceDelta and lands exactly on target once
    // within reach.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                               float maxDistanceDelta) {
        float dx = target.x - current.x, dy = target.y - current.y, dz = target.z - current.z;
        float sq = dx * dx + dy * dy + dz * dz;
        // Comparing squares puts off the root until it is needed. The sq == 0 case must return
        // here, or k would divide by zero. A negative maxDistanceDelta skips the reach test and
        // moves away from target.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float d = std::sqrt(sq);
        // From the origin towards (3,4,0) by 2: d is 5, k is 0.4, and the result is (1.2, 1.6, 0).
        float k = maxDistanceDelta / d;
        return {current.x + dx * k, current.y + dy * k, current.z + dz * k};
    }
    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
        // return NaN.
        float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    // Angle whose sign follows the turn from `from` to `to` about `axis`
    // (clockwise seen from the axis tip is positive, as the frame is
    // left-handed).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        // Forward to right about up: the cross product is (0,1,0), its dot with up is 1, so the
        // result is +90. Swapping from and to gives -90.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        float sq = v.sqrMagnitude();
        // (3,4,0) limited to 2.5 compares 25 with 6.25, so k is 0.5 and the result (1.5, 2, 0). An
        // infinite maxLength, which SmoothDamp's default maxSpeed leads to, leaves v as it is.
        if (sq > maxLength * maxLength) {
            float k = maxLength / std::sqrt(sq);
            return {v.x * k, v.y * k, v.z * k};
        }
        return v;
    }
    static constexpr Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        float sq = Dot(onNormal, onNormal);
        if (sq < Mathf::Epsilon) return {};
        // Dividing by the squared length means onNormal need not be a unit vector: (3,4,0) onto
        // (2,0,0) gives k = 6/4 = 1.5 and the result (3,0,0).
        float k = Dot(v, onNormal) / sq;
        return {onNormal.x * k, onNormal.y * k, onNormal.z * k};
    }
    static constexpr Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        // With a near-zero planeNormal Project returns zero, so v comes back unchanged.
        Vector3 p = Project(v, planeNormal);
        return {v.x - p.x, v.y - p.y, v.z - p.z};
    }
    static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) {
        // Expects a unit inNormal: (1,-1,0) against up gives f = 2 and the result (1,1,0). A
        // normal of length 2 would make the shift four times as large.
        float f = -2.0f * Dot(inNormal, inDirection);
        return {f * inNormal.x + inDirection.x, f * inNormal.y + inDirection.y,
                f * inNormal.z + inDirection.z};
    }
    // Works per component, so the result may equal neither input: (1,5,0) and (3,2,0) give
    // (1,2,0).
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Turns `current` towards `target` by at most maxRadiansDelta of angle and
    // maxMagnitudeDelta of length.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target,
                                 float maxRadiansDelta, float maxMagnitudeDelta);
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);

    // The target is taken by value because the body overwrites it while limiting the distance.
    // currentVelocity is both read and updated.
    static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target,
                              Vector3& currentVelocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity) {
        // The sixth argument selects the overload above, so this call does not recurse.
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed,
                          Time::deltaTime());
    }

    // The length below which a vector counts as having no direction; its square is the tolerance
    // of ==.
    static constexpr float kEpsilon = 1e-5f;
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
// Compare against this with ExactlyEquals: infinity minus infinity is NaN, so == is false even
// between two copies of it.
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{-Mathf::Infinity, -Mathf::Infinity,
                                                   -Mathf::Infinity};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator*(const Vector3& a, float d) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator*(float d, const Vector3& a) {
    return {a.x * d, a.y * d, a.z * d};
}
// Does not check d: dividing by zero gives infinities, or NaN for components that are zero.
constexpr Vector3 operator/(const Vector3& a, float d) {
    return {a.x / d, a.y / d, a.z / d};
}
constexpr Vector3& operator+=(Vector3& a, const Vector3& b) {
    return a = a + b;
}
constexpr Vector3& operator-=(Vector3& a, const Vector3& b) {
    return a = a - b;
}
constexpr Vector3& operator*=(Vector3& a, float d) {
    return a = a * d;
}
constexpr Vector3& operator/=(Vector3& a, float d) {
    return a = a / d;
}
// Approximate: true when the squared distance is below 1e-10.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    // Closeness does not chain: a == b and b == c can hold while a == c fails, so this is no basis
    // for hashing or for grouping values.
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < Vector3::kEpsilon * Vector3::kEpsilon;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}

}  // namespace engine
