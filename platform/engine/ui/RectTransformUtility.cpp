/*
 * Maps screen points onto a rect's plane and tests them against its area. The local conversion
 * does the work; the world conversion and the hit test build on its result and fail when it fails.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint,
                                                              Vector2& local) {
    if (!rect) return false;
    const Matrix4x4& toWorld = rect->localToWorldMatrix();
    const float det = toWorld.determinant();
    // A matrix that is flat or not finite has no usable inverse.
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;
    const Matrix4x4 toLocal = toWorld.inverse();
    // local = toLocal * (sx, sy, t): solve local.z == 0 for t.
    const Vector3 at0 = toLocal.MultiplyPoint3x4(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    // Two points on the ray are enough, because the transform keeps straight lines straight.
    const Vector3 at1 = toLocal.MultiplyPoint3x4(Vector3(screenPoint.x, screenPoint.y, 1.0f));
    const float dz = at1.z - at0.z;
    Vector3 hit = at0;
    // A start already on the plane needs no division. Otherwise, depths 4 at t = 0 and 2 at t = 1
    // give dz = -2 and t = 2, where the depth is 0.
    if (std::fabs(at0.z) > 1e-6f) {
        // The ray runs parallel to the plane and does not reach it.
        if (std::fabs(dz) < 1e-9f) return false;
        const float t = -at0.z / dz;
        hit = at0 + (at1 - at0) * t;
    }
    if (!std::isfinite(hit.x) || !std::isfinite(hit.y)) return false;
    local = Vector2(hit.x, hit.y);
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint,
                                                              Vector3& world) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    // Going back through the transform gives the point its depth on the tilted rect.
    world = rect->TransformPoint(Vector3(local.x, local.y, 0.0f));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        const Vector2& screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    // Inclusive on every edge, so a point on the border between two
    // siblings hits the one drawn on top.
    const Rect r = rect->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
