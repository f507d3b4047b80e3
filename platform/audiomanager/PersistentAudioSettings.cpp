/*
 * Writes each volume to the preference store first and then to the live manager, so the choice is
 * kept even when there is no manager to take it.
 */
#include "audiomanager/PersistentAudioSettings.h"

#include "audiomanager/AudioManager.h"
#include "engine/prefs/PlayerPrefs.h"

namespace audiomanager {
namespace {

std::optional<float> Read(const char* key) {
    // Without the key test, a volume never saved would look like a saved 1.0.
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return engine::PlayerPrefs::GetFloat(key, 1.0f);
}

}  // namespace

std::optional<float> PersistentAudioSettings::MixerVolume() {
    return Read(kSfxVolumeKey);
}

void PersistentAudioSettings::SetMixerVolume(float volume) {
    engine::PlayerPrefs::SetFloat(kSfxVolumeKey, volume);
    AudioManager::SetMasterVolume(volume);
}

std::optional<float> PersistentAudioSettings::MusicVolume() {
    return Read(kMusicVolumeKey);
}

void PersistentAudioSettings::SetMusicVolume(float volume) {
    engine::PlayerPrefs::SetFloat(kMusicVolumeKey, volume);
    AudioManager::SetPlaylistMasterVolume(volume);
}

}  // namespace audiomanager
