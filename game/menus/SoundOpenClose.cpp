/*
 * Each scan rebuilds audioSource and hands the whole list to SoundSetting, which does not add a
 * source twice. Start subscribes and then scans once; CloseAudioSource scans again and
 * OpenAudioSource does nothing.
 */
#include "game/menus/SoundOpenClose.h"

#include "game/menus/SoundSetting.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"

void SoundOpenClose::Start() {
    auto& center = notify::NotificationCenter::DefaultCenter();
    center.AddObserver(this, notify::names::CloseAudioSource);
    center.AddObserver(this, notify::names::OpenAudioSource);
    SearchAudioSources();
}

void SoundOpenClose::SearchAudioSources() {
    audioSource.clear();
    for (engine::AudioSource* source : GetComponentsInChildren<engine::AudioSource>(false)) {
        audioSource.emplace_back(source);
    }
    // True picks the list that is muted while time is frozen.
    SoundSetting::AdditionSoundAudio(audioSource, true);
}

void SoundOpenClose::CloseAudioSource(notify::Notification* notification) {
    (void)notification;
    SearchAudioSources();
}

void SoundOpenClose::OpenAudioSource(notify::Notification* notification) {
    (void)notification;
}
