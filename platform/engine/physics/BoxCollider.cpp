#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/ShapeSizing.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) {
    Vector3 half = physics_detail::SafeExtents(Vector3::Scale(size_, scale) * 0.5f,
                                               "BoxCollider of " + name(), "size");
    auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // The margin lies inside a box; keep it below the smallest half size so
    // thin boxes keep their shape.
    float smallest = std::min(half.x, std::min(half.y, half.z));
    shape->setMargin(std::min(0.04f, smallest * 0.5f));
    return shape;
}

}  // namespace engine
