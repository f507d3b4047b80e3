#pragma once
// A patch of fire: every time a player collider enters it, its particles
// play and, when set, the fireball sound.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/MonoBehaviour.h"

class FireTriger : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ParticleSystem> par;
    bool playSound = true;

    void OnTriggerEnter(engine::Collider* other) override;
};
