/*
 * Carries the vector arithmetic over to four components, with w treated just like x, y and z in
 * lengths, dot products, blends and comparisons. Vector3 converts in with w = 0 and out by
 * dropping w, both implicitly, and nothing here divides by w. Code that works with homogeneous
 * points therefore has to set w and do the perspective divide itself.
 */
#pragma once
// A 4D vector with public x, y, z and w: homogeneous points, shader
// parameters and packed values. Equality is approximate like the other
// vectors (squared distance below 1e-10).

#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    // With w = 0 a matrix translation has no effect on the result, as suits a direction; a point
    // needs w = 1 through the constructor below.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(const Vector3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    // Has to be written out by the caller. The implicit route through Vector3 is closed too, since
    // C++ applies at most one user-defined conversion in an implicit sequence.
    constexpr explicit Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Discards w without dividing: (2,4,6,2) becomes (2,4,6), not (1,2,3).
    constexpr operator Vector3() const { return {x, y, z}; }

    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;

    // Indexes 0 to 2 select x, y and z; every other value, negative ones included, selects w.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Since w counts, the homogeneous origin (0,0,0,1) has length 1, not 0.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const {
        Vector4 v = *this;
        v.Normalize();
        return v;
    }
    void Normalize() {
        // (1,1,1,1) has length 2 and becomes 0.5 in each component. Lengths up to kEpsilon give
        // zero, so the result is either unit length or zero.
        float m = magnitude();
        if (m > kEpsilon) {
            x /= m;
            y /= m;
            z /= m;
            w /= m;
        } else {
            x = y = z = w = 0.0f;
        }
    }
    constexpr bool ExactlyEquals(const Vector4& o) const {
        // Exact float comparison: 0 equals -0, and NaN equals nothing.
        return x == o.x && y == o.y && z == o.z && w == o.w;
    }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static float Distance(const Vector4& a, const Vector4& b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    // The weight w blends too: from w = 0 to w = 1 at t = 0.25 it is 0.25. Values of t outside
    // 0..1 extrapolate.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target,
                               float maxDistanceDelta) {
        Vector4 d{target.x - current.x, target.y - current.y, target.z - current.z,
                  target.w - current.w};
        float sq = d.sqrMagnitude();
        // Returning target itself avoids rounding on arrival, and the zero test keeps k from
        // dividing by zero. A negative step never counts as arrival and moves away.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        // From zero towards (2,2,2,2) by 1: sq is 16, k is 0.25, and each component becomes 0.5.
        float k = maxDistanceDelta / std::sqrt(sq);
        return {current.x + d.x * k, current.y + d.y * k, current.z + d.z * k, current.w + d.w * k};
    }
    static constexpr Vector4 Project(const Vector4& a, const Vector4& b) {
        float sq = Dot(b, b);
        if (sq < Mathf::Epsilon) return {};
        // b may have any usable length: (1,2,3,4) onto (0,0,0,2) gives k = 8/4 = 2 and the result
        // (0,0,0,4). A near-zero b has already returned zero.
        float k = Dot(a, b) / sq;
        return {b.x * k, b.y * k, b.z * k, b.w * k};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
                Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
                Mathf::Max(a.w, b.w)};
    }

    static constexpr float kEpsilon = 1e-5f;
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
// Not equal to itself under ==, because the difference is NaN; ExactlyEquals does match it.
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{-Mathf::Infinity, -Mathf::Infinity,
                                                   -Mathf::Infinity, -Mathf::Infinity};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
constexpr Vector4 operator*(const Vector4& a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator*(float d, const Vector4& a) {
    return a * d;
}
constexpr Vector4 operator/(const Vector4& a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
constexpr Vector4& operator+=(Vector4& a, const Vector4& b) {
    return a = a + b;
}
constexpr Vector4& operator-=(Vector4& a, const Vector4& b) {
    return a = a - b;
}
constexpr Vector4& operator*=(Vector4& a, float d) {
    return a = a * d;
}
constexpr Vector4& operator/=(Vector4& a, float d) {
    return a = a / d;
}
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    Vector4 d = a - b;
    // A difference of 0.000005 in one component squares to 2.5e-11 and counts as equal; 0.00002
    // squares to 4e-10 and does not.
    return Vector4::Dot(d, d) < Vector4::kEpsilon * Vector4::kEpsilon;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}

}  // namespace engine
