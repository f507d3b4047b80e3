/*
 * Plays named sound groups through a pool of audio sources built ahead from the settings. The
 * static calls forward to the one claimed instance and do nothing, or give a fallback value, when
 * there is none. ApplySettings fills buses_ and lets BuildSources make the voices; Play picks a
 * voice and sets it up, and Update then moves it, fades it and refreshes its volume each frame.
 * VolumeOf is the one place where a voice's volume factors are combined. Music runs apart from
 * this in a PlaylistController on a child object.
 */
#include "audiomanager/AudioManager.h"

#include <cmath>

#include "engine/core/SceneSingleton.h"

#include "audiomanager/PersistentAudioSettings.h"
#include "audiomanager/PlaylistController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace audiomanager {
namespace {

// Brings a volume into 0 to 1: 1.5 becomes 1 and -0.2 becomes 0. NaN and infinity give full
// volume, so a damaged stored value can't spread through the products.
float Level(float volume) {
    return std::isfinite(volume) ? engine::Mathf::Clamp01(volume) : 1.0f;
}

void LogUnknownGroup(std::string_view group) {
    engine::Debug::LogError("AudioManager: no sound group named \"" + std::string(group) + "\".");
}

}  // namespace

AudioManager* AudioManager::Instance() {
    return engine::SceneSingleton<AudioManager>::Claimed();
}

// The first manager to claim the slot wins, and a later one destroys its whole game object.
// isInstance_ also guards Awake and OnDestroy, so a duplicate builds nothing and doesn't release
// the winner's claim.
void AudioManager::BeforeAwake() {
    isInstance_ = engine::SceneSingleton<AudioManager>::Claim(this);
    if (!isInstance_) Destroy(gameObject());
}

void AudioManager::Awake() {
    if (!isInstance_) return;
    // Only a manager without a parent is kept across scenes here.
    if (persistBetweenScenes && !transform()->parent()) DontDestroyOnLoad(gameObject());
    // Stored player volumes replace the defaults; a value that was never stored leaves the default
    // in place.
    if (auto stored = PersistentAudioSettings::MixerVolume()) masterVolume_ = Level(*stored);
    if (auto stored = PersistentAudioSettings::MusicVolume())
        playlistMasterVolume_ = Level(*stored);

    auto* playlistObject = engine::GameObject::Create("PlaylistController");
    playlistObject->transform()->SetParent(transform(), false);
    auto* controller = playlistObject->AddComponent<PlaylistController>();
    controller->owner_ = this;
    playlist_ = controller;

    // Without a settings name there are no groups, so sounds fail as unknown until ApplySettings
    // is called.
    if (!settingsName.empty()) ApplySettings(AudioManagerSettings::Load(settingsName));
}

void AudioManager::OnDestroy() {
    if (isInstance_) engine::SceneSingleton<AudioManager>::Release(this);
}

// Replaces everything at once: running sounds lose their sources, and bus volumes and mutes set
// during play return to the settings' values, unmuted.
void AudioManager::ApplySettings(AudioManagerSettings settings) {
    settings_ = std::move(settings);
    buses_.clear();
    for (const BusSettings& b : settings_.buses) buses_.push_back({b.name, Level(b.volume), false});
    BuildSources();
}

// Makes one source for each voice and variation of each group. groupVoices_ holds indices into
// voices_: with 2 voices of 3 variations, group 0 owns 0 to 5 and group 1 starts at 6. Group
// indices match settings_.groups, so that list must not change without a rebuild.
void AudioManager::BuildSources() {
    // Destroyed at once rather than later, so the old and new "Sounds" objects don't exist side by
    // side.
    if (engine::GameObject* old = soundsRoot_.Get()) DestroyImmediate(old);
    voices_.clear();
    groupVoices_.assign(settings_.groups.size(), {});
    nextVoice_.assign(settings_.groups.size(), 0);
    auto* root = engine::GameObject::Create("Sounds");
    root->transform()->SetParent(transform(), false);
    soundsRoot_ = root;
    for (size_t g = 0; g < settings_.groups.size(); ++g) {
        const SoundGroupSettings& group = settings_.groups[g];
        auto* groupObject = engine::GameObject::Create(group.name);
        groupObject->transform()->SetParent(root->transform(), false);
        // Voices are the outer loop, so variations A, B, C with 2 voices line up as A B C A B C.
        // Taking voices in turn then goes through every variation before one repeats.
        for (int voice = 0; voice < group.voices; ++voice) {
            for (size_t v = 0; v < group.variations.size(); ++v) {
                const VariationSettings& variation = group.variations[v];
                // Named after the clip's last path step, so paths of names
                // still find it.
                const size_t slash = variation.clip.rfind('/');
                auto* go = engine::GameObject::Create(
                    slash == std::string::npos ? variation.clip : variation.clip.substr(slash + 1));
                go->transform()->SetParent(groupObject->transform(), false);
                // The object is inactive while the source is set up, so the source becomes active
                // only with playOnAwake off and its clip in place.
                go->SetActive(false);
                auto* source = go->AddComponent<engine::AudioSource>();
                source->playOnAwake = false;
                source->loop = group.loop;
                source->clip = engine::Resources::Load<engine::AudioClip>(variation.clip);
                go->SetActive(true);
                groupVoices_[g].push_back(voices_.size());
                Voice entry;
                entry.source = source;
                entry.group = g;
                entry.variation = v;
                voices_.push_back(entry);
            }
        }
    }
}

// The first group of that name wins, and -1 means there is none.
int AudioManager::FindGroupIndex(std::string_view group) const {
    for (size_t i = 0; i < settings_.groups.size(); ++i) {
        if (settings_.groups[i].name == group) return static_cast<int>(i);
    }
    return -1;
}

// The pointer goes into buses_, so it is valid only until the next ApplySettings.
AudioManager::Bus* AudioManager::FindBus(std::string_view bus) {
    for (Bus& b : buses_) {
        if (b.name == bus) return &b;
    }
    return nullptr;
}

// Multiplies base, master, bus and fade. A base of 0.8, master 0.5, bus 0.5 and 1 s left of a 2 s
// fade give 0.8 * 0.5 * 0.5 * 0.5 = 0.1. A bus name that matches no bus changes nothing.
float AudioManager::VolumeOf(const Voice& voice) const {
    float volume = voice.baseVolume * masterVolume_;
    const std::string& bus = settings_.groups[voice.group].bus;
    if (!bus.empty()) {
        for (const Bus& b : buses_) {
            if (b.name == bus) volume *= b.muted ? 0.0f : b.volume;
        }
    }
    if (voice.fadeTotal > 0.0f) volume *= engine::Mathf::Clamp01(voice.fadeLeft / voice.fadeTotal);
    return volume;
}

// Shared by the three static play calls. A null transform plays the sound at the manager's own
// position with spatialBlend 0; a transform gives its position and spatialBlend 1. An empty result
// means nothing was started.
PlaySoundResult AudioManager::Play(std::string_view group, float volumePercentage,
                                   std::optional<float> pitch, float delay, engine::Transform* at,
                                   bool follow) {
    const int g = FindGroupIndex(group);
    if (g < 0) {
        LogUnknownGroup(group);
        return {};
    }
    const std::vector<size_t>& voices = groupVoices_[static_cast<size_t>(g)];
    if (voices.empty()) {
        engine::Debug::LogError("AudioManager: sound group \"" + std::string(group) +
                                "\" has no variations.");
        return {};
    }
    // The next idle voice in turn; when all play, the next in turn starts over.
    size_t& next = nextVoice_[static_cast<size_t>(g)];
    // With 3 voices, next at 1 and voice 1 busy, the search takes voice 2 and next becomes 0. If
    // all three play, chosen stays 1 and that voice is restarted.
    size_t chosen = next % voices.size();
    for (size_t k = 0; k < voices.size(); ++k) {
        size_t at_ = (next + k) % voices.size();
        engine::AudioSource* s = voices_[voices[at_]].source.Get();
        if (s && !s->isPlaying()) {
            chosen = at_;
            break;
        }
    }
    next = (chosen + 1) % voices.size();
    Voice& voice = voices_[voices[chosen]];
    engine::AudioSource* source = voice.source.Get();
    // A variation whose clip is missing gives an empty result without a log, but its turn is used
    // up, so the next call tries another voice.
    if (!source || !source->clip) return {};
    const SoundGroupSettings& settings = settings_.groups[static_cast<size_t>(g)];
    const VariationSettings& variation = settings.variations[voice.variation];
    // Kept without the master, bus and fade factors, so VolumeOf can apply their current values
    // later. A variation at 0.5, a group at 0.8 and a percentage of 0.5 give 0.2.
    voice.baseVolume = variation.volume * settings.volume *
                       (std::isfinite(volumePercentage) ? volumePercentage : 1.0f);
    // The voice may have been fading when it was taken over; without this reset the new sound
    // would inherit the fade and be stopped early.
    voice.fadeTotal = voice.fadeLeft = 0.0f;
    // A voice that doesn't follow drops any earlier target, or Update would drag the new sound
    // along with it.
    voice.follow = follow ? engine::Ref<engine::Transform>(at) : engine::Ref<engine::Transform>();
    source->SetPitch(pitch.value_or(variation.pitch));
    source->spatialBlend = at ? 1.0f : 0.0f;
    source->transform()->SetPosition(at ? at->position() : transform()->position());
    // Comes after the base volume and fade are set, because VolumeOf reads both.
    source->SetVolume(VolumeOf(voice));
    source->PlayDelayed(delay);
    PlaySoundResult result;
    result.soundPlayed = source->isPlaying();
    if (result.soundPlayed) result.source = source;
    return result;
}

void AudioManager::Update() {
    // Unscaled time lets fades run on when the game's time scale is slowed or zero.
    const float dt = engine::Time::unscaledDeltaTime();
    for (Voice& voice : voices_) {
        engine::AudioSource* source = voice.source.Get();
        if (!source || !source->isPlaying()) continue;
        if (engine::Transform* target = voice.follow.Get()) {
            source->transform()->SetPosition(target->position());
        }
        if (voice.fadeTotal > 0.0f) {
            voice.fadeLeft -= dt;
            // The source is stopped before the fade is cleared, since with fadeTotal at 0 VolumeOf
            // would return the full volume again.
            if (voice.fadeLeft <= 0.0f) {
                source->Stop();
                voice.fadeTotal = 0.0f;
                continue;
            }
        }
        // Applied every frame, which is how bus volume and mute changes reach sounds already
        // playing.
        source->SetVolume(VolumeOf(voice));
    }
}

// --- statics ---------------------------------------------------------------

void AudioManager::SetMasterVolumeLevel(float volume) {
    // Playing voices get the new level at once; idle ones pick it up in Play.
    masterVolume_ = Level(volume);
    for (Voice& voice : voices_) {
        if (engine::AudioSource* s = voice.source.Get(); s && s->isPlaying()) {
            s->SetVolume(VolumeOf(voice));
        }
    }
}

void AudioManager::SetPlaylistMasterVolumeLevel(float volume) {
    playlistMasterVolume_ = Level(volume);
    // The level is stored even when the controller is gone.
    if (PlaylistController* c = playlist_.Get()) c->ApplyVolume();
}

float AudioManager::MasterVolume() {
    AudioManager* m = Instance();
    return m ? m->masterVolume_ : 1.0f;
}

void AudioManager::SetMasterVolume(float volume) {
    if (AudioManager* m = Instance()) m->SetMasterVolumeLevel(volume);
}

float AudioManager::PlaylistMasterVolume() {
    AudioManager* m = Instance();
    return m ? m->playlistMasterVolume_ : 1.0f;
}

void AudioManager::SetPlaylistMasterVolume(float volume) {
    if (AudioManager* m = Instance()) m->SetPlaylistMasterVolumeLevel(volume);
}

PlaySoundResult AudioManager::PlaySound(std::string_view group, float volumePercentage,
                                        std::optional<float> pitch, float delaySeconds) {
    AudioManager* m = Instance();
    return m ? m->Play(group, volumePercentage, pitch, delaySeconds, nullptr, false)
             : PlaySoundResult{};
}

PlaySoundResult AudioManager::PlaySound3DFollowTransform(std::string_view group,
                                                         engine::Transform* target,
                                                         float volumePercentage,
                                                         std::optional<float> pitch,
                                                         float delaySeconds) {
    AudioManager* m = Instance();
    // A null target plays like PlaySound instead of failing.
    return m ? m->Play(group, volumePercentage, pitch, delaySeconds, target, target != nullptr)
             : PlaySoundResult{};
}

PlaySoundResult AudioManager::PlaySound3DAtTransform(std::string_view group,
                                                     engine::Transform* target,
                                                     float volumePercentage,
                                                     std::optional<float> pitch,
                                                     float delaySeconds) {
    AudioManager* m = Instance();
    // The target's position is read once at the start, so the sound stays there when the target
    // moves on.
    return m ? m->Play(group, volumePercentage, pitch, delaySeconds, target, false)
             : PlaySoundResult{};
}

void AudioManager::StopAllOfSound(std::string_view group) {
    AudioManager* m = Instance();
    if (!m) return;
    const int g = m->FindGroupIndex(group);
    if (g < 0) return LogUnknownGroup(group);
    for (size_t i : m->groupVoices_[static_cast<size_t>(g)]) {
        if (engine::AudioSource* s = m->voices_[i].source.Get()) s->Stop();
        // Ends a running fade too, so no fade state is left on a stopped voice.
        m->voices_[i].fadeTotal = 0.0f;
    }
}

// Covers the sound groups only; the playlist goes on.
void AudioManager::StopAllSounds() {
    AudioManager* m = Instance();
    if (!m) return;
    for (Voice& voice : m->voices_) {
        if (engine::AudioSource* s = voice.source.Get()) s->Stop();
        voice.fadeTotal = 0.0f;
    }
}

void AudioManager::FadeOutAllOfSound(std::string_view group, float seconds) {
    AudioManager* m = Instance();
    if (!m) return;
    const int g = m->FindGroupIndex(group);
    if (g < 0) return LogUnknownGroup(group);
    // Written as a negation so that NaN, like zero or a negative time, stops the sound at once.
    if (!(seconds > 0.0f)) return StopAllOfSound(group);
    for (size_t i : m->groupVoices_[static_cast<size_t>(g)]) {
        Voice& voice = m->voices_[i];
        engine::AudioSource* s = voice.source.Get();
        if (!s || !s->isPlaying()) continue;
        // Update counts fadeLeft down. In a 2 s fade, 0.5 s left gives a factor of 0.25. Voices
        // that aren't playing are passed over.
        voice.fadeTotal = voice.fadeLeft = seconds;
    }
}

// An unknown group is simply not playing, and unlike in StopAllOfSound nothing is logged.
bool AudioManager::IsSoundGroupPlaying(std::string_view group) {
    AudioManager* m = Instance();
    if (!m) return false;
    const int g = m->FindGroupIndex(group);
    if (g < 0) return false;
    for (size_t i : m->groupVoices_[static_cast<size_t>(g)]) {
        if (engine::AudioSource* s = m->voices_[i].source.Get(); s && s->isPlaying()) return true;
    }
    return false;
}

bool AudioManager::HasSoundGroup(std::string_view group) {
    AudioManager* m = Instance();
    return m && m->FindGroupIndex(group) >= 0;
}

void AudioManager::SetBusVolume(std::string_view bus, float volume) {
    AudioManager* m = Instance();
    if (!m) return;
    if (Bus* b = m->FindBus(bus)) {
        // Only the stored value changes here; sounds on the bus follow at the next Update.
        b->volume = Level(volume);
    } else {
        engine::Debug::LogError("AudioManager: no bus named \"" + std::string(bus) + "\".");
    }
}

// Gives 0 for an unknown bus. A muted bus still answers its stored volume.
float AudioManager::GetBusVolume(std::string_view bus) {
    AudioManager* m = Instance();
    Bus* b = m ? m->FindBus(bus) : nullptr;
    return b ? b->volume : 0.0f;
}

void AudioManager::MuteBus(std::string_view bus) {
    AudioManager* m = Instance();
    // The volume is left alone, so UnmuteBus brings back the former level. An unknown bus is
    // ignored without a log.
    if (Bus* b = m ? m->FindBus(bus) : nullptr) b->muted = true;
}

void AudioManager::UnmuteBus(std::string_view bus) {
    AudioManager* m = Instance();
    if (Bus* b = m ? m->FindBus(bus) : nullptr) b->muted = false;
}

// Null without a manager or once its controller is gone; the playlist calls below then do nothing,
// and StartPlaylist returns false.
PlaylistController* AudioManager::playlistController() {
    AudioManager* m = Instance();
    return m ? m->playlist_.Get() : nullptr;
}

bool AudioManager::StartPlaylist(std::string_view playlist) {
    PlaylistController* c = playlistController();
    return c && c->StartPlaylist(playlist);
}

void AudioManager::PauseAllPlaylists() {
    if (PlaylistController* c = playlistController()) c->PausePlaylist();
}

void AudioManager::UnpauseAllPlaylists() {
    if (PlaylistController* c = playlistController()) c->ResumePlaylist();
}

void AudioManager::StopAllPlaylists() {
    if (PlaylistController* c = playlistController()) c->StopPlaylist();
}

}  // namespace audiomanager
