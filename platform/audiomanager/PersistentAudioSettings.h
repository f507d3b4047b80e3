#pragma once
// The two volumes that outlive a run: effects ("MA_sfxVolume") and music
// ("MA_musicVolume"), stored as floats in the preference store and applied
// to the live audio manager (effects to its master volume, music to its
// playlist master volume). An absent key reads as no value.

#include <optional>

namespace audiomanager {

class PersistentAudioSettings {
public:
    static constexpr const char* kSfxVolumeKey = "MA_sfxVolume";
    static constexpr const char* kMusicVolumeKey = "MA_musicVolume";

    static std::optional<float> MixerVolume();
    static void SetMixerVolume(float volume);
    static std::optional<float> MusicVolume();
    static void SetMusicVolume(float volume);
};

}  // namespace audiomanager
