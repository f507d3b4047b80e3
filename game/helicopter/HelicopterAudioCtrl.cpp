/*
 * Start creates the audio source and Update drives it from the rotor power on the same object.
 */
#include "game/helicopter/HelicopterAudioCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "ui/time/TimeManager.h"

void HelicopterAudioCtrl::Start() {
    helicopter = GetComponent<Helicopter>();
    if (!helicopter) {
        engine::Debug::LogError("HelicopterAudioCtrl: " + name() +
                                " has no Helicopter; the rotor stays silent.");
        SetEnabled(false);
        return;
    }
    engine::AudioSource* s = gameObject()->AddComponent<engine::AudioSource>();
    s->clip = audioClip;
    // Volume and pitch are zeroed before Play, so nothing is heard until Update sets a level.
    s->SetVolume(0.0f);
    s->SetPitch(0.0f);
    s->loop = true;
    s->spatialBlend = effect3D;
    s->Play();
    audioSound = s;
}

void HelicopterAudioCtrl::Update() {
    const Helicopter* h = helicopter.Get();
    engine::AudioSource* s = audioSound.Get();
    if (!h || !s) return;
    // A power of 0.5 gives 0.6, and the level is full from about 0.83 upward.
    const float level = engine::Mathf::Clamp01(h->powerValue * 1.2f);
    s->SetPitch(level);
    // Only the volume drops while the clock stands still; the pitch keeps following the power.
    s->SetVolume(TimeManager::scale() == 0.0f ? 0.0f : level);
}
