#include "game/garage/GarageFireCan.h"

#include "game/menus/SoundSetting.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"

void GarageFireCan::Start() {
    notify::NotificationCenter::DefaultCenter().AddObserver(this, notify::names::PlayFire);
}

void GarageFireCan::PlayFire(notify::Notification*) {
    for (const auto& effect : list)
        if (engine::ParticleSystem* system = effect.Get()) system->Play();
    SoundSetting::PlaySound("Fireball");
}
