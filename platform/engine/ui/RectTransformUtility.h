#pragma once
// Conversions between screen pixels and rect transforms. Canvases here
// present in screen space without a camera, so a world position's x and y
// are screen pixels; a screen point is taken as a ray along z and met with
// the rect's plane.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
public:
    // False (local left unchanged) when the rect's plane is seen edge-on or
    // its scale is zero.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                   const Vector2& screenPoint, Vector2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                   const Vector2& screenPoint, Vector3& world);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint);
    static Vector2 WorldToScreenPoint(const Vector3& world) { return Vector2(world.x, world.y); }
};

}  // namespace engine
