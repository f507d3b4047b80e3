/*
 * Shapes each listed emitter once at start, then waits for PlayFire notifications, each of which
 * plays all the emitters together with a single sound.
 */
#include "game/garage/GarageFireCan.h"

#include "game/menus/SoundSetting.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"

void GarageFireCan::Start() {
    // Scene files cannot shape an emitter yet: each becomes a short burst of
    // sparks that waits for the first refresh.
    for (const auto& effect : list) {
        engine::ParticleSystem* system = effect.Get();
        if (!system) continue;
        // Stopping and clearing comes first, so nothing emitted under the scene's settings is left
        // when the burst values go in.
        system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->main.loop = false;
        system->main.duration = kBurstSeconds;
        system->main.startLifetime = 0.7f;
        system->main.startSpeed = 3.0f;
        system->main.startSize = 0.15f;
        system->main.startColor = engine::Color(1.0f, 0.55f, 0.1f, 1.0f);
        // 60 a second over the 0.5 second burst makes about 30 sparks.
        system->emission.rateOverTime = 60.0f;
    }
    notify::NotificationCenter::DefaultCenter().AddObserver(this, notify::names::PlayFire);
}

void GarageFireCan::PlayFire(notify::Notification*) {
    for (const auto& effect : list)
        if (engine::ParticleSystem* system = effect.Get()) system->Play();
    SoundSetting::PlaySound("Fireball");
}
