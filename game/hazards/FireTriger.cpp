/*
 * Tests the tag of the touching collider's own object, not of its root, so an untagged part of a
 * player sets off neither particles nor sound.
 */
#include "game/hazards/FireTriger.h"

#include "audiomanager/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hazards/HazardNames.h"
#include "game/objects/LevelObjectNames.h"

void FireTriger::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(level_names::PlayerTag)) return;
    if (engine::ParticleSystem* p = par.Get()) p->Play();
    if (playSound) audiomanager::AudioManager::PlaySound(hazard_names::FireballSound);
}
