/*
 * Turns a radius, a full height and an axis into a Bullet capsule. The setters only store values
 * and mark the shape dirty, and BuildShape reads them when a shape is next asked for.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/log/Debug.h"
#include "engine/physics/ShapeSizing.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        Debug::LogError("CapsuleCollider: direction must be 0, 1 or 2, not " +
                        std::to_string(direction) + ".");
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) {
    const std::string owner = "CapsuleCollider of " + name();
    float along = scale[direction_];
    // A capsule's cross-section is round, so the larger of the two cross scales sets the radius.
    float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    float r = physics_detail::SafeExtent(radius_ * across, owner, "radius");
    float h = std::isfinite(height_) ? std::fabs(height_) * along : 0.0f;
    // Bullet measures a capsule's height between the cap centres, so both radii come off: radius
    // 0.5 and height 2 at scale 1 leave 1.
    float cylinder = std::max(0.0f, h - 2.0f * r);
    switch (direction_) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

}  // namespace engine
