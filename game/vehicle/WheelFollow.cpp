/*
 * Passes the collider's world pose through pos and rot to this object's transform.
 */
#include "game/vehicle/WheelFollow.h"

#include "engine/core/Transform.h"

void WheelFollow::Update() {
    engine::WheelCollider* w = wheel.Get();
    if (!w) return;
    w->GetWorldPose(pos, rot);
    transform()->SetPositionAndRotation(pos, rot);
}
