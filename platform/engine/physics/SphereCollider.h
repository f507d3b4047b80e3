#pragma once
// A sphere given by its centre and radius in the object's frame; the radius
// scales with the largest axis of the object's scale.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    Vector3 ShapeOffset() const override { return center_; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
