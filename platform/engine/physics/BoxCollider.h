#pragma once
// A box given by its centre and full size in the object's frame, scaled with
// the object. The shape most level pieces use: ground tiles, walls, bays.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);

    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    Vector3 ShapeOffset() const override { return center_; }

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one;
};

}  // namespace engine
