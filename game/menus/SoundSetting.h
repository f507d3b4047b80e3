#pragma once
// The player's two sound switches, effects and music: kept in the
// preference store through the audio manager's persistent volumes ("MA_"
// keys; exactly 0 means muted), shown on the toggles of every sound panel,
// and applied to the audio sources that other objects register here. It
// also mutes the registered "freeze" effect sources while the game clock
// is frozen, and offers the guarded static play operations scenes wire to.
// A hidden instance, kept across scene loads, does the per-frame work in
// scenes without a panel.

#include <string>
#include <string_view>
#include <vector>

#include "audiomanager/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Toggle.h"

class SoundSetting : public engine::MonoBehaviour {
public:
    using SourceList = std::vector<engine::Ref<engine::AudioSource>>;

    bool debugLog = false;
    bool addChangeEventListener = true;
    engine::Ref<engine::Toggle> music;
    engine::Ref<engine::Toggle> sound;
    engine::Ref<audiomanager::AudioManager> audioManager;
    bool hasInit = false;
    std::string nowScene;

    // The three registries as this panel shows them: the shared lists once
    // FreshStaticList ran, empty lists before.
    const SourceList& viewAdditionSoundList() const;
    const SourceList& viewAdditionSoundMuteInTimeFreezeList() const;
    const SourceList& viewAdditionMusicList() const;

    // --- shared state (one set per world) ----------------------------------
    static std::vector<engine::Ref<SoundSetting>>& soundSettingList();
    static SourceList& additionSoundList();
    static SourceList& additionSoundMuteInTimeFreezeList();
    static SourceList& additionMusicList();
    static bool preNotMuteTimeFreeze();
    static SoundSetting* TimeFreezeChecker();

    // --- switches ----------------------------------------------------------
    static bool MixerMuted();
    static void SetMixerMuted(bool value);
    static bool MusicMuted();
    static void SetMusicMuted(bool value);
    static bool IsTimeFreeze();

    // --- panel operations ----------------------------------------------------
    void OnSound(bool ison);
    void OnMusic(bool ison);
    void OnSoundToggle();
    void OnMusicToggle();
    void OnBack();
    void Init();
    void FreshState();
    void FreshStaticList();
    static void ForceAllFreshState();

    // --- registries ------------------------------------------------------------
    static void AdditionSoundAudio(engine::AudioSource* audio, bool muteInTimeFreeze);
    static void AdditionSoundAudio(const SourceList& audios, bool muteInTimeFreeze);
    static void AdditionMusicAudio(engine::AudioSource* audio);
    static void AdditionMusicAudio(const SourceList& audios);
    static void AddToList(SourceList& list, engine::AudioSource* item, bool mute);
    static void AddToList(SourceList& list, const SourceList& items, bool mute);
    static void ToggleMute(const SourceList& list, bool mute);
    static void RemoveNullElement(SourceList& list);
    static void CheckTimeFreezeCheckerManager();
    static void CheckTimeScaleAdditionMixerMuted();

    // --- play operations (an empty name plays nothing) -------------------------
    static void PlaySound(std::string_view sType, float volume = 1.0f, float pitch = 1.0f,
                          float delay = 0.0f);
    static void PlaySoundDelay(std::string_view sType, float delay);
    // In 3D at `parent` and following it; the position is not used.
    static void PlaySound(std::string_view sType, const engine::Vector3& sposition,
                          engine::GameObject* parent, float volume, float pitch, float delay);
    // At the group's own volume and the given pitch; the source that plays,
    // or none.
    static engine::Ref<engine::AudioSource> PlaySoundWithReturn(std::string_view sType,
                                                                float pitch);
    static void StopSound(std::string_view sType);
    static void FadeOutAllOfSound(std::string_view sType, float fadeTime);
    static void PlayMusic(const std::string& playlistName, float delayTime = 0.0f,
                          bool ignoreTimeScale = true);
    static void StartPlaylist(std::string_view playlistName);
    static void PauseMusic();
    static void ResumeMusic();
    static void StopMusic();

    void Update() override;

protected:
    void Start() override;

private:
    void DebugLine(const std::string& text) const;

    bool viewsShared_ = false;

public:
    // The registries every sound setting shares. A class static, reset with
    // every new world (game/GameStatics.cpp).
    struct SharedState {
        std::vector<engine::Ref<SoundSetting>> settings;
        SourceList sounds;
        SourceList freezeSounds;
        SourceList musics;
        bool preNotMuteTimeFreeze = false;
        engine::Ref<SoundSetting> checker;
    };

private:
    friend struct GameStatics;
    static SharedState shared_;
};
