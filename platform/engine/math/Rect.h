#pragma once
// An axis-aligned 2D rectangle given by its minimum corner (x, y) and its
// width and height, in whatever units its owner uses (UI units, pixels,
// normalised viewport). Contains is half-open: the max edges are outside.

#include "engine/math/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // Raw edges: with a negative width xMax is left of xMin, and such a
    // rect contains and overlaps nothing.
    constexpr float xMin() const { return x; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMin() const { return y; }
    constexpr float yMax() const { return y + height; }
    // Moving one edge keeps the opposite one where it is.
    constexpr void SetXMin(float v) {
        float old = x + width;
        x = v;
        width = old - x;
    }
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMin(float v) {
        float old = y + height;
        y = v;
        height = old - y;
    }
    constexpr void SetYMax(float v) { height = v - y; }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr void SetPosition(const Vector2& p) {
        x = p.x;
        y = p.y;
    }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr void SetSize(const Vector2& s) {
        width = s.x;
        height = s.y;
    }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr void SetCenter(const Vector2& c) {
        x = c.x - width / 2.0f;
        y = c.y - height / 2.0f;
    }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    constexpr bool Contains(const Vector2& p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    constexpr bool Contains(const Vector3& p) const { return Contains(Vector2(p.x, p.y)); }
    // True when the interiors overlap; touching edges do not count.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // The point at normalised coordinates (0..1 each, clamped) in the rect.
    constexpr Vector2 NormalizedToPoint(const Vector2& n) const {
        return {Mathf::Lerp(x, x + width, n.x), Mathf::Lerp(y, y + height, n.y)};
    }
    constexpr Vector2 PointToNormalized(const Vector2& p) const {
        return {Mathf::InverseLerp(x, x + width, p.x), Mathf::InverseLerp(y, y + height, p.y)};
    }
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) {
    return !(a == b);
}

}  // namespace engine
