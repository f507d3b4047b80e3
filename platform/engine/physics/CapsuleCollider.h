#pragma once
// A capsule along one axis of the object (0 = x, 1 = y, 2 = z) given by its
// centre, radius and full height, caps included. A height below twice the
// radius makes a sphere.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    // Values outside 0..2 are refused with a logged error.
    void SetDirection(int direction);

    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    Vector3 ShapeOffset() const override { return center_; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
