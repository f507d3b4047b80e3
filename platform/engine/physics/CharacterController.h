#pragma once
// A walker's capsule that moves by sweeps instead of forces: Move slides
// along what it meets, climbs steps up to stepOffset and slopes up to
// slopeLimit, and reports whether it ended on the ground. It meets
// triggers like a kinematic body does, and pushes nothing.

#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

enum class CollisionFlags : uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

class CharacterController : public Collider {
public:
    // Upright capsule in the object's frame, height including the caps.
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    // Degrees; steeper ground is a wall.
    float slopeLimit = 45.0f;
    // Metres the capsule may climb onto a ledge in one move.
    float stepOffset = 0.3f;
    // Gap kept between the capsule and what it touches.
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    // Moves by `motion` metres in world axes, with collisions.
    CollisionFlags Move(const Vector3& motion);
    // Moves at `speed` metres per second horizontally for this frame with
    // gravity; true when grounded afterwards.
    bool SimpleMove(const Vector3& speed);
    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    // Of the last move, metres per second.
    const Vector3& velocity() const { return velocity_; }

    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    Vector3 ShapeOffset() const override { return center; }
    bool MovesOnItsOwn() const override { return true; }

private:
    // Slides from `position` by `motion`; returns the flags it met.
    CollisionFlags Slide(Vector3& position, Vector3 motion, bool allowClimb);
    // The free fraction of the sweep and the normal of what stopped it.
    bool Sweep(const Vector3& from, const Vector3& to, float& fraction, Vector3& normal);

    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
    float fallSpeed_ = 0.0f;
};

}  // namespace engine
