/*
 * Setters store the new value and then call ShapeChanged; the centre reaches the body through
 * ShapeOffset, so BuildShape handles only the radius.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/ShapeSizing.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) {
    // Radius 0.5 at scale (1, 3, 2) gives s = 3 and a sphere of radius 1.5.
    float s = std::max(scale.x, std::max(scale.y, scale.z));
    float r = physics_detail::SafeExtent(radius_ * s, "SphereCollider of " + name(), "radius");
    return std::make_unique<btSphereShape>(r);
}

}  // namespace engine
