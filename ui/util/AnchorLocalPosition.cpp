/*
 * Moves the object, then pushes its direct children back by the world distance it travelled.
 */
#include "ui/util/AnchorLocalPosition.h"

#include <vector>

void AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren() {
    targetPosition = engine::Vector3::Scale(anchorValue, transform()->localPosition());
    SetToTargetPositionWithoutChangeChildren();
}

void AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren() {
    engine::Transform* t = transform();
    const engine::Vector3 before = t->position();
    t->SetLocalPosition(targetPosition);
    // Taken after the move: going from world x 5 to 2 gives a shift of 3, so a child carried from
    // 7 to 4 returns to 7.
    const engine::Vector3 shift = before - t->position();
    const std::vector<engine::Transform*> children = t->children();
    for (engine::Transform* child : children) child->SetPosition(child->position() + shift);
}
