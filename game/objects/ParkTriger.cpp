/*
 * Keeps a count and the latest marker's transform current from enter and exit events, ignoring
 * null colliders and objects not named ParkCube.
 */
#include "game/objects/ParkTriger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/objects/LevelObjectNames.h"

void ParkTriger::OnTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject()->name() != level_names::ParkCube) return;
    ++hitCount;
    target = engine::Ref<engine::Transform>(other->transform());
}

void ParkTriger::OnTriggerExit(engine::Collider* other) {
    if (!other || other->gameObject()->name() != level_names::ParkCube) return;
    target = nullptr;
    --hitCount;
}
