/*
 * Places the object at absolute coordinates, not relative to where it stood, on start and on each
 * hit with the respawn collider.
 */
#include "game/theme/RespawnController.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/random/Random.h"

void RespawnController::Spawn() {
    // The default rectangle starts at -5 and is 10 wide, so x falls between -5 and 5.
    const float x = engine::Random::Range(StartingRange.xMin(), StartingRange.xMax());
    const float height = engine::Random::Range(StartingMinHeight, StartingMaxHeight);
    const float z = engine::Random::Range(StartingRange.yMin(), StartingRange.yMax());
    transform()->SetPosition({x, height, z});
}

void RespawnController::OnCollisionEnter(const engine::Collision& collision) {
    // The first test keeps an unset respawn collider from matching anything.
    if (RespawnCollider && collision.collider() == RespawnCollider.Get()) Spawn();
}
