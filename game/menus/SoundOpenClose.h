#pragma once
// Registers every audio source on its object and the active objects below
// as effect sources that the effects switch mutes and that fall silent
// while the game clock is frozen. It scans again whenever
// "CloseAudioSource" is posted.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "notify/Notification.h"

class SoundOpenClose : public engine::MonoBehaviour {
public:
    // Replaced by every scan.
    std::vector<engine::Ref<engine::AudioSource>> audioSource;

    void SearchAudioSources();
    // Observers of the notifications of the same names.
    void CloseAudioSource(notify::Notification* notification);
    void OpenAudioSource(notify::Notification* notification);

protected:
    void Start() override;
};
