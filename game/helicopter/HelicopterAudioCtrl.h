#pragma once
// The rotor sound of a helicopter: a looping source whose pitch and volume
// follow the rotor power, silent while the game clock stands still. Next to
// no helicopter it logs once and stays silent.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/helicopter/Helicopter.h"

class HelicopterAudioCtrl : public engine::MonoBehaviour {
public:
    engine::Ref<engine::AudioClip> audioClip;
    // Spatial blend: 0 flat, 1 fully positional.
    float effect3D = 0.1f;
    engine::Ref<engine::AudioSource> audioSound;
    engine::Ref<Helicopter> helicopter;

    void Start() override;
    void Update() override;
};
