#pragma once
// An axis-aligned box given by its centre and extents (half its size), as
// renderers and colliders report them. Contains and Intersects include the
// faces.

#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // `size` is the full size; the extents are half of it.
    constexpr Bounds(const Vector3& center_, const Vector3& size)
        : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void SetSize(const Vector3& s) { extents = s * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMinMax(const Vector3& mn, const Vector3& mx) {
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }
    constexpr void SetMin(const Vector3& mn) { SetMinMax(mn, max()); }
    constexpr void SetMax(const Vector3& mx) { SetMinMax(min(), mx); }

    constexpr bool Contains(const Vector3& p) const {
        Vector3 mn = min(), mx = max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z &&
               p.z <= mx.z;
    }
    constexpr bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
               a1.z >= b0.z;
    }
    // Grows to hold the point (or the whole box).
    constexpr void Encapsulate(const Vector3& p) {
        SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p));
    }
    constexpr void Encapsulate(const Bounds& b) {
        Encapsulate(b.center - b.extents);
        Encapsulate(b.center + b.extents);
    }
    // Grows the size by `amount` along every axis.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }
    // The point of the box nearest to p (p itself when inside).
    constexpr Vector3 ClosestPoint(const Vector3& p) const {
        return Vector3::Max(min(), Vector3::Min(max(), p));
    }
    constexpr float SqrDistance(const Vector3& p) const {
        return (ClosestPoint(p) - p).sqrMagnitude();
    }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

}  // namespace engine
