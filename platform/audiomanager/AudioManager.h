#pragma once
// The game's audio manager: sound groups played by name (each a set of
// variations on sources of its own, under buses), the playlist controller
// for music, and two master volumes, effects and music. The first manager
// that wakes is the instance; later ones remove their own object. Every
// static operation works on the instance and does nothing (quietly) when
// there is none, except that unknown names are logged.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audiomanager/AudioManagerSettings.h"
#include "engine/core/AwakeBookkeeping.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace audiomanager {

class PlaylistController;

struct PlaySoundResult {
    bool soundPlayed = false;
    // The source of the variation that plays; none when nothing played.
    engine::Ref<engine::AudioSource> source;
};

class AudioManager : public engine::MonoBehaviour, public engine::AwakeBookkeeping {
public:
    // The set-up asset read when the manager wakes.
    std::string settingsName = "Audio/AudioManager";
    bool persistBetweenScenes = true;

    // The live instance; null when there is none.
    static AudioManager* Instance();

    // Replaces the set-up: sources for every variation, the bus table and
    // the playlists. Sounds playing stop.
    void ApplySettings(AudioManagerSettings settings);
    const AudioManagerSettings& settings() const { return settings_; }

    // --- volumes (0..1) --------------------------------------------------
    float masterVolume() const { return masterVolume_; }
    void SetMasterVolumeLevel(float volume);
    float playlistMasterVolume() const { return playlistMasterVolume_; }
    void SetPlaylistMasterVolumeLevel(float volume);
    static float MasterVolume();
    static void SetMasterVolume(float volume);
    static float PlaylistMasterVolume();
    static void SetPlaylistMasterVolume(float volume);

    // --- sound groups ----------------------------------------------------
    // Plays the group once (or looping, as set up) with the volume factor,
    // the given pitch (the variation's own when empty) and a start delay in
    // scaled seconds. An unknown group logs an error and plays nothing.
    static PlaySoundResult PlaySound(std::string_view group, float volumePercentage = 1.0f,
                                     std::optional<float> pitch = std::nullopt,
                                     float delaySeconds = 0.0f);
    // In 3D at `target`, and following it while it plays.
    static PlaySoundResult PlaySound3DFollowTransform(std::string_view group,
                                                      engine::Transform* target,
                                                      float volumePercentage = 1.0f,
                                                      std::optional<float> pitch = std::nullopt,
                                                      float delaySeconds = 0.0f);
    // In 3D where `target` is now.
    static PlaySoundResult PlaySound3DAtTransform(std::string_view group, engine::Transform* target,
                                                  float volumePercentage = 1.0f,
                                                  std::optional<float> pitch = std::nullopt,
                                                  float delaySeconds = 0.0f);
    static void StopAllOfSound(std::string_view group);
    // Every voice of every group.
    static void StopAllSounds();
    // Lowers every playing voice of the group to silence over `seconds` of
    // real time, then stops it; 0 or less stops at once.
    static void FadeOutAllOfSound(std::string_view group, float seconds);
    static bool IsSoundGroupPlaying(std::string_view group);
    static bool HasSoundGroup(std::string_view group);

    // --- buses -----------------------------------------------------------
    static void SetBusVolume(std::string_view bus, float volume);
    static float GetBusVolume(std::string_view bus);
    static void MuteBus(std::string_view bus);
    static void UnmuteBus(std::string_view bus);

    // --- playlists -------------------------------------------------------
    static PlaylistController* playlistController();
    static bool StartPlaylist(std::string_view playlist);
    static void PauseAllPlaylists();
    // Resumes paused playlists only.
    static void UnpauseAllPlaylists();
    static void StopAllPlaylists();

    void Update() override;

protected:
    // The first manager claims the instance before its Awake; a surplus one
    // sends itself away and sets nothing up.
    void BeforeAwake() final;
    void Awake() override;
    void OnDestroy() override;

private:
    struct Voice {
        engine::Ref<engine::AudioSource> source;
        size_t group = 0;
        size_t variation = 0;
        float baseVolume = 1.0f;
        engine::Ref<engine::Transform> follow;
        float fadeTotal = 0.0f;
        float fadeLeft = 0.0f;
    };
    struct Bus {
        std::string name;
        float volume = 1.0f;
        bool muted = false;
    };

    PlaySoundResult Play(std::string_view group, float volumePercentage, std::optional<float> pitch,
                         float delay, engine::Transform* at, bool follow);
    int FindGroupIndex(std::string_view group) const;
    Bus* FindBus(std::string_view bus);
    float VolumeOf(const Voice& voice) const;
    void BuildSources();

    AudioManagerSettings settings_;
    std::vector<Voice> voices_;
    // Per group: its voices, and the next one to try (round-robin over the
    // variations).
    std::vector<std::vector<size_t>> groupVoices_;
    std::vector<size_t> nextVoice_;
    std::vector<Bus> buses_;
    engine::Ref<engine::GameObject> soundsRoot_;
    engine::Ref<PlaylistController> playlist_;
    float masterVolume_ = 1.0f;
    float playlistMasterVolume_ = 1.0f;
    bool isInstance_ = false;
};

}  // namespace audiomanager
