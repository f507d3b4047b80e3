/*
 * Provides 2D vector arithmetic, measurement and movement helpers as small value operations. Most
 * functions return a new vector; Set, Normalize, the compound operators and the mutable index
 * change their target in place. SmoothDamp also keeps its state outside, in a velocity the caller
 * passes back on each step. Its body comes after the operators because it is written in terms of
 * them.
 */
#pragma once
// A 2D vector or point with public x and y. Equality is approximate (the
// squared distance below 1e-10), as game code compares positions that went
// through arithmetic; ExactlyEquals compares bit for bit.

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    // Index 0 is x and every other index gives y.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }
    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Unit length, or zero for vectors too short to have a direction.
    Vector2 normalized() const {
        Vector2 v = *this;
        v.Normalize();
        return v;
    }
    void Normalize() {
        float m = magnitude();
        // A length of 0.00001 or less gives zero, so callers can test the result for zero. A NaN
        // length fails this comparison too and also ends as zero.
        if (m > kEpsilon) {
            x /= m;
            y /= m;
        } else {
            x = y = 0.0f;
        }
    }
    constexpr bool ExactlyEquals(const Vector2& o) const { return x == o.x && y == o.y; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
        return {a.x * b.x, a.y * b.y};
    }
    static float Distance(const Vector2& a, const Vector2& b) {
        return Vector2(a.x - b.x, a.y - b.y).magnitude();
    }
    // t outside 0..1 extrapolates: from 0 to 10 with t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                               float maxDistanceDelta) {
        float dx = target.x - current.x, dy = target.y - current.y;
        float sq = dx * dx + dy * dy;
        // The zero test prevents a division by zero below. The sign test is needed because
        // squaring a negative delta would hide its sign and could wrongly count as arrival.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float d = std::sqrt(sq);
        // From (0, 0) towards (3, 4) the distance is 5, so a delta of 2 gives (1.2, 1.6) and a
        // delta of -2 moves away to (-1.2, -1.6).
        return {current.x + dx / d * maxDistanceDelta, current.y + dy / d * maxDistanceDelta};
    }
    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(const Vector2& from, const Vector2& to) {
        // One square root of the product replaces two separate lengths.
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can take the cosine of parallel vectors slightly past 1, where acos returns
        // NaN.
        float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    // Positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        // The sign comes from the 2D cross product: (1, 0) to (0, 1) gives 1 and so 90, and the
        // reverse gives -90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        float sq = v.sqrMagnitude();
        // Compares squares so that the square root is taken only for vectors that need shortening:
        // (6, 8) with a limit of 5 becomes (3, 4).
        if (sq > maxLength * maxLength) {
            float m = std::sqrt(sq);
            return {v.x / m * maxLength, v.y / m * maxLength};
        }
        return v;
    }
    static constexpr Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) {
        // inNormal must be unit length, as its length is not divided out. (1, -1) against (0, 1)
        // gives f = 2 and the result (1, 1).
        float f = -2.0f * Dot(inNormal, inDirection);
        return {f * inNormal.x + inDirection.x, f * inNormal.y + inDirection.y};
    }
    // A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // target is taken by value because the body moves it while limiting speed. currentVelocity is
    // read and written, so keep one variable per smoothed value and pass it in again on the next
    // step.
    static Vector2 SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // Uses the current frame's time step, so call it once per frame for each smoothed value.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target,
                              Vector2& currentVelocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed,
                          Time::deltaTime());
    }

    // A length limit in Normalize, but squared in operator== to match a squared distance.
    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;
};

// The constants are defined out here because a constexpr Vector2 needs the complete type, which
// does not exist inside the struct body.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{-Mathf::Infinity, -Mathf::Infinity};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
// Component by component, the same as Scale; Dot is the scalar product.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
    return {a.x / b.x, a.y / b.y};
}
constexpr Vector2 operator-(const Vector2& a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(const Vector2& a, float d) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator*(float d, const Vector2& a) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator/(const Vector2& a, float d) {
    return {a.x / d, a.y / d};
}
constexpr Vector2& operator+=(Vector2& a, const Vector2& b) {
    return a = a + b;
}
constexpr Vector2& operator-=(Vector2& a, const Vector2& b) {
    return a = a - b;
}
constexpr Vector2& operator*=(Vector2& a, float d) {
    return a = a * d;
}
constexpr Vector2& operator/=(Vector2& a, float d) {
    return a = a / d;
}
// Approximate: true when the squared distance is below 1e-10.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    // Closeness does not carry over: x values 0, 0.000008 and 0.000016 match their neighbours, yet
    // the first and last differ. Do not rely on it for keys or grouping.
    return dx * dx + dy * dy < Vector2::kEpsilon * Vector2::kEpsilon;
}
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

inline Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity,
                                   float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = current - target;
    // Saved before target is moved below, because the overshoot test needs the real goal.
    Vector2 originalTo = target;
    // Limiting the distance to maxSpeed * smoothTime limits the speed; target is then pulled in to
    // match the shortened change.
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    target = current - change;
    Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    // From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5, omega is 2 and x is 1. change and
    // temp are both -10, so output is 10 - 20 * 0.3683, about 2.63, and the velocity about 7.37.
    Vector2 output = target + (change + temp) * decay;
    // Never overshoot: once past the target, stop on it.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        // output already equals originalTo here, so the velocity becomes zero either way; the test
        // avoids 0 / 0 when deltaTime is 0.
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : zero;
    }
    return output;
}

}  // namespace engine
