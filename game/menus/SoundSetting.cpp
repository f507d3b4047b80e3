/*
 * Keeps the effects and music switches as stored volumes and applies them to lists of audio
 * sources shared by all instances. A panel's toggle leads through OnSound or OnMusic to a setter,
 * which stores the choice and mutes or unmutes the matching lists. Sources join through the
 * Addition methods and take the current switch state as they do. Update compares the frozen state
 * with the last one applied, and a checker object that outlives scene loads keeps this going where
 * no panel exists.
 */
#include "game/menus/SoundSetting.h"

#include <algorithm>

#include "audiomanager/PersistentAudioSettings.h"
#include "audiomanager/PlaylistController.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"
#include "tween/Tweening.h"
#include "ui/time/TimeManager.h"

namespace {

using audiomanager::AudioManager;
using audiomanager::PersistentAudioSettings;


// A volume that was never stored counts as on. Only an exact 0 means muted: 0.2 does not.
bool StoredZero(std::optional<float> volume) {
    return volume.has_value() && *volume == 0.0f;
}

// The views return references, so the empty case needs an object that outlives the call.
const SoundSetting::SourceList kEmptyList;

const SoundSetting::SourceList& EmptyList() {
    return kEmptyList;
}

}  // namespace

// --- shared state ------------------------------------------------------------

std::vector<engine::Ref<SoundSetting>>& SoundSetting::soundSettingList() {
    return shared_.settings;
}
SoundSetting::SourceList& SoundSetting::additionSoundList() {
    return shared_.sounds;
}
SoundSetting::SourceList& SoundSetting::additionSoundMuteInTimeFreezeList() {
    return shared_.freezeSounds;
}
SoundSetting::SourceList& SoundSetting::additionMusicList() {
    return shared_.musics;
}
bool SoundSetting::preNotMuteTimeFreeze() {
    return shared_.preNotMuteTimeFreeze;
}
SoundSetting* SoundSetting::TimeFreezeChecker() {
    return shared_.checker.Get();
}

const SoundSetting::SourceList& SoundSetting::viewAdditionSoundList() const {
    // Empty until FreshStaticList has run on this instance; after that the view is the live shared
    // list, not a snapshot.
    return viewsShared_ ? additionSoundList() : EmptyList();
}
const SoundSetting::SourceList& SoundSetting::viewAdditionSoundMuteInTimeFreezeList() const {
    return viewsShared_ ? additionSoundMuteInTimeFreezeList() : EmptyList();
}
const SoundSetting::SourceList& SoundSetting::viewAdditionMusicList() const {
    return viewsShared_ ? additionMusicList() : EmptyList();
}

// --- switches ------------------------------------------------------------------

bool SoundSetting::MixerMuted() {
    return StoredZero(PersistentAudioSettings::MixerVolume());
}

// Switching effects on while time is frozen unmutes the plain list at once but leaves the freeze
// list to the check in Update.
void SoundSetting::SetMixerMuted(bool value) {
    PersistentAudioSettings::SetMixerVolume(value ? 0.0f : 1.0f);
    ToggleMute(additionSoundList(), value);
    // While frozen the freeze list stays muted; it follows when time runs.
    if (value || !IsTimeFreeze()) ToggleMute(additionSoundMuteInTimeFreezeList(), value);
}

bool SoundSetting::MusicMuted() {
    return StoredZero(PersistentAudioSettings::MusicVolume());
}

void SoundSetting::SetMusicMuted(bool value) {
    PersistentAudioSettings::SetMusicVolume(value ? 0.0f : 1.0f);
    // The sources take the stored value read back, while the playlists below follow the argument.
    ToggleMute(additionMusicList(), MusicMuted());
    if (value) {
        AudioManager::PauseAllPlaylists();
    } else {
        AudioManager::UnpauseAllPlaylists();
    }
}

bool SoundSetting::IsTimeFreeze() {
    return TimeManager::IsTimeFreeze();
}

// --- panel operations ------------------------------------------------------------

void SoundSetting::DebugLine(const std::string& text) const {
    if (!debugLog) return;
    engine::Debug::LogError(gameObject()->name() + text +
                            engine::text::ToString(engine::Time::realtimeSinceStartup()));
}

void SoundSetting::OnSound(bool ison) {
    DebugLine(" -> OnSound set isOn " + engine::text::ToString(ison) + " -> ");
    // The toggle means "on" and the setter means "muted", hence the inversion.
    SetMixerMuted(!ison);
}

void SoundSetting::OnMusic(bool ison) {
    DebugLine(" -> OnMusic set isOn " + engine::text::ToString(ison) + " -> ");
    SetMusicMuted(!ison);
}

void SoundSetting::OnSoundToggle() {
    SetMixerMuted(!MixerMuted());
    // The switch is shared, so every registered panel has to redraw its toggle, not just the one
    // clicked.
    ForceAllFreshState();
}

void SoundSetting::OnMusicToggle() {
    SetMusicMuted(!MusicMuted());
    ForceAllFreshState();
}

void SoundSetting::OnBack() {
    notify::NotificationCenter::DefaultCenter().PostNotification(this, notify::names::OnPanelBack);
}

void SoundSetting::Start() {
    // Registered here and not in Init, so a panel whose Init is called early joins the refresh
    // list only once it starts.
    soundSettingList().push_back(engine::Ref<SoundSetting>(this));
    Init();
}

void SoundSetting::Init() {
    // Init can also be called by name. Without this guard a second run would add the toggle
    // listeners twice.
    if (hasInit) return;
    CheckTimeFreezeCheckerManager();
    hasInit = true;
    if (addChangeEventListener) {
        // The listeners are not removed on destruction; the captured reference then yields null
        // and the call does nothing.
        const engine::Ref<SoundSetting> self(this);
        if (engine::Toggle* t = sound.Get()) {
            t->onValueChanged.AddListener([self](bool on) {
                if (SoundSetting* s = self.Get()) s->OnSound(on);
            });
        }
        if (engine::Toggle* t = music.Get()) {
            t->onValueChanged.AddListener([self](bool on) {
                if (SoundSetting* s = self.Get()) s->OnMusic(on);
            });
        }
    }
    FreshState();
    FreshStaticList();
}

void SoundSetting::FreshState() {
    DebugLine(" -> FreshState ");
    if (engine::Toggle* t = sound.Get()) {
        const bool on = !MixerMuted();
        t->SetIsOn(on);
        DebugLine(" -> sound toggle item (" + t->gameObject()->name() + ") -> set isOn " +
                  engine::text::ToString(on) + " -> ");
    }
    if (engine::Toggle* t = music.Get()) {
        const bool on = !MusicMuted();
        t->SetIsOn(on);
        DebugLine(" -> music toggle item (" + t->gameObject()->name() + ") -> set isOn " +
                  engine::text::ToString(on) + " -> ");
    }
}

void SoundSetting::FreshStaticList() {
    viewsShared_ = true;
}

void SoundSetting::ForceAllFreshState() {
    auto& list = soundSettingList();
    // An index is used because entries are erased on the way. In [A, gone, B], A is refreshed at
    // 0, the dead entry is erased at 1, and B, now at 1, is refreshed next.
    for (size_t i = 0; i < list.size();) {
        SoundSetting* s = list[i].Get();
        if (!s) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        s->FreshState();
        ++i;
    }
}

// --- registries -----------------------------------------------------------------

void SoundSetting::AdditionSoundAudio(engine::AudioSource* audio, bool muteInTimeFreeze) {
    // Makes sure something watches the freeze state before a source is added that may depend on
    // it.
    CheckTimeFreezeCheckerManager();
    AddToList(muteInTimeFreeze ? additionSoundMuteInTimeFreezeList() : additionSoundList(), audio,
              MixerMuted());
}

void SoundSetting::AdditionSoundAudio(const SourceList& audios, bool muteInTimeFreeze) {
    CheckTimeFreezeCheckerManager();
    AddToList(muteInTimeFreeze ? additionSoundMuteInTimeFreezeList() : additionSoundList(), audios,
              MixerMuted());
}

void SoundSetting::AdditionMusicAudio(engine::AudioSource* audio) {
    AddToList(additionMusicList(), audio, MusicMuted());
}

void SoundSetting::AdditionMusicAudio(const SourceList& audios) {
    AddToList(additionMusicList(), audios, MusicMuted());
}

// A null item still clears dead entries. A source already listed returns early with its mute flag
// untouched, unlike in the list form, and a new one gets only the flag and is not paused.
void SoundSetting::AddToList(SourceList& list, engine::AudioSource* item, bool mute) {
    RemoveNullElement(list);
    if (!item) return;
    engine::Ref<engine::AudioSource> ref(item);
    if (std::find(list.begin(), list.end(), ref) != list.end()) return;
    list.push_back(ref);
    item->mute = mute;
}

void SoundSetting::AddToList(SourceList& list, const SourceList& items, bool mute) {
    RemoveNullElement(list);
    // A copy: `items` may be `list` itself.
    const SourceList given = items;
    for (const auto& item : given) {
        if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    // Applied to everything passed in, including sources that were listed before.
    ToggleMute(given, mute);
}

void SoundSetting::ToggleMute(const SourceList& list, bool mute) {
    // Walks a copy, so the loop does not depend on the list staying unchanged while sources are
    // paused or resumed.
    for (const auto& ref : SourceList(list)) {
        engine::AudioSource* source = ref.Get();
        // A source already in the wanted state is skipped, so repeated calls do not pause or
        // resume it again. One that changes is also paused when muted, so it stops advancing and
        // can go on from there.
        if (!source || source->mute == mute) continue;
        source->mute = mute;
        if (mute && source->isPlaying()) {
            source->Pause();
        } else if (!mute && !source->isPlaying()) {
            source->UnPause();
        }
    }
}

void SoundSetting::RemoveNullElement(SourceList& list) {
    std::erase_if(list, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
}

void SoundSetting::CheckTimeFreezeCheckerManager() {
    SharedState& shared = shared_;
    // One live checker serves all instances. If creation fails the reference stays empty and the
    // next call tries again.
    if (shared.checker) return;
    auto* go = engine::GameObject::Create("SoundsTimeFreezeChecker");
    if (!go) return;
    shared.checker = go->AddComponent<SoundSetting>();
    // Keeps the checker across scene loads, so the freeze check does not depend on a scene having
    // a panel.
    DontDestroyOnLoad(go);
}

void SoundSetting::CheckTimeScaleAdditionMixerMuted() {
    // While effects are off the flag stays behind, so the check repeats.
    if (MixerMuted()) return;
    // Say effects are off when time freezes: the flag stays false and each Update comes back here.
    // Once effects are switched on, the next Update sets the flag to true and mutes the freeze
    // list. When time runs again the two differ once more and the list is unmuted.
    const bool frozen = IsTimeFreeze();
    shared_.preNotMuteTimeFreeze = frozen;
    ToggleMute(additionSoundMuteInTimeFreezeList(), frozen);
}

void SoundSetting::Update() {
    // Placed before the scene handling, whose early returns would otherwise skip it.
    if (preNotMuteTimeFreeze() != IsTimeFreeze()) CheckTimeScaleAdditionMixerMuted();

    const std::string& scene = gameObject()->world()->ActiveScene().name();
    if (audioManager) {
        nowScene = scene;
        return;
    }
    // Until a manager is found, the lookup is made once per change of scene name, not on every
    // frame.
    if (nowScene == scene) return;
    nowScene = scene;
    audioManager = AudioManager::Instance();
    // Applies the stored switches again through the setters. These write 0 or 1, so a stored 0.4
    // or an unset volume becomes 1.
    SetMusicMuted(MusicMuted());
    SetMixerMuted(MixerMuted());
}

// --- play operations ------------------------------------------------------------

void SoundSetting::PlaySound(std::string_view sType, float volume, float pitch, float delay) {
    // An empty name means no sound is wanted, so callers may pass an unset one.
    if (sType.empty()) return;
    AudioManager::PlaySound(sType, volume, pitch, delay);
}

void SoundSetting::PlaySoundDelay(std::string_view sType, float delay) {
    PlaySound(sType, 1.0f, 1.0f, delay);
}

void SoundSetting::PlaySound(std::string_view sType, const engine::Vector3& sposition,
                             engine::GameObject* parent, float volume, float pitch, float delay) {
    (void)sposition;
    if (sType.empty()) return;
    // The sound follows the parent's transform; the given position is not used. Without a parent a
    // null transform is passed on.
    AudioManager::PlaySound3DFollowTransform(sType, parent ? parent->transform() : nullptr, volume,
                                             pitch, delay);
}

engine::Ref<engine::AudioSource> SoundSetting::PlaySoundWithReturn(std::string_view sType,
                                                                   float pitch) {
    // The caller gets an empty reference here and has to test it before use.
    if (sType.empty()) return {};
    return AudioManager::PlaySound(sType, 1.0f, pitch).source;
}

void SoundSetting::StopSound(std::string_view sType) {
    if (!sType.empty()) AudioManager::StopAllOfSound(sType);
}

void SoundSetting::FadeOutAllOfSound(std::string_view sType, float fadeTime) {
    if (!sType.empty()) AudioManager::FadeOutAllOfSound(sType, fadeTime);
}

void SoundSetting::PlayMusic(const std::string& playlistName, float delayTime,
                             bool ignoreTimeScale) {
    if (playlistName.empty()) return;
    // Zero and negative delays start the list at once, without a tween.
    if (delayTime <= 0.0f) {
        StartPlaylist(playlistName);
        return;
    }
    // The name is captured by value because the call may outlive the caller's string.
    // StartPlaylist looks at the controller when the delay ends, not now.
    tween::DelayedCall(
        delayTime, [playlistName] { StartPlaylist(playlistName); }, ignoreTimeScale);
}

void SoundSetting::StartPlaylist(std::string_view playlistName) {
    if (playlistName.empty()) return;
    audiomanager::PlaylistController* controller = AudioManager::playlistController();
    if (!controller) return;
    // The name is read after this possible start, so the second start follows only if the
    // controller still reports another list. With "Cover" playing, asking for "Cover" does
    // nothing, while asking for another name goes straight to the second start.
    if (!controller->isPlaying()) AudioManager::StartPlaylist(playlistName);
    if (controller->currentPlaylistName() != playlistName)
        AudioManager::StartPlaylist(playlistName);
}

// Acts on the playlists alone and does not write the stored music switch, unlike SetMusicMuted.
void SoundSetting::PauseMusic() {
    AudioManager::PauseAllPlaylists();
}

void SoundSetting::ResumeMusic() {
    AudioManager::UnpauseAllPlaylists();
}

void SoundSetting::StopMusic() {
    AudioManager::StopAllPlaylists();
}
