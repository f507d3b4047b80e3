/*
 * Checks the sound and music switches by driving SoundSetting against a small world built for each
 * test. SetUp writes a tiny audio configuration to disk, opens the preference store in the same
 * data directory and registers the component types. The tests then flip switches, freeze the clock
 * or register sources, and step frames so that the time-freeze checker can react. The stored
 * preferences are the shared state: panels, the static functions and the checker all have to agree
 * on them. Tests that need real sound groups or playlists install the audio manager first, while
 * the others run without it.
 */
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "audiomanager/AudioManager.h"
#include "audiomanager/AudioManagerTypes.h"
#include "audiomanager/PlaylistController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineAudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "game/menus/BGMStayCtrl.h"
#include "game/menus/MenuTypes.h"
#include "game/menus/SoundOpenClose.h"
#include "game/menus/SoundSetting.h"
#include "notify/NotificationCenter.h"
#include "support/WorldFixture.h"
#include "tween/TweenWorldBinding.h"
#include "ui/time/TimeManager.h"

namespace {

using audiomanager::AudioManager;
using engine::AudioSource;
using engine::PlayerPrefs;

class SoundSettingTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        // The resource root is shared beyond this fixture, so the old value is kept here and
        // restored in TearDown; otherwise later tests would look for assets in this test's
        // directory.
        previousRoot = engine::Resources::Root();
        auto audio = dataDir() / "assets" / "resources" / "Audio";
        std::filesystem::create_directories(audio);
        for (const char* name : {"buy", "cover", "ingame"}) {
            // A clip description with just a length is enough, because the tests look at play
            // state and positions and not at sound data.
            std::ofstream(audio / (std::string(name) + ".audio.json")) << R"({"length": 4})";
        }
        // The numbers are chosen to tell calculations apart. Group volume 0.8 times variation
        // volume 0.5 gives the 0.4 expected later, and the configured pitch of 1.2 differs from
        // the pitch that the play test asks for.
        std::ofstream(audio / "AudioManager.json") << R"({
          "groups": [{"name": "Buy", "volume": 0.8,
                      "variations": [{"clip": "Audio/buy", "volume": 0.5, "pitch": 1.2}]}],
          "playlists": [{"name": "Cover", "songs": [{"clip": "Audio/cover"}]},
                        {"name": "InGame", "songs": [{"clip": "Audio/ingame"}]}]})";
        // Names such as Audio/buy in the configuration belong to files under assets/resources of
        // this root, which is why the files above are laid out that way.
        engine::Resources::SetRoot(dataDir() / "assets");
        PlayerPrefs::Open(dataDir().string());
        engine::RegisterEngineAudioTypes(world().types());
        audiomanager::RegisterAudioManagerTypes(world().types());
        RegisterMenuTypes(world().types());
        // Sources borrow this clip through a raw pointer, so the fixture has to keep it for as
        // long as the test's sources play.
        clip = engine::AudioClip::Create("loop", 10.0f);
    }
    void TearDown() override {
        PlayerPrefs::Close();
        engine::Resources::SetRoot(previousRoot);
    }

    // The source loops, so it cannot stop by reaching the clip's end. When a test sees isPlaying()
    // turn false, the cause is the sound settings and not elapsed time.
    AudioSource* PlayingSource(const char* name) {
        auto* source = engine::GameObject::Create(name)->AddComponent<AudioSource>();
        source->clip = clip.get();
        source->loop = true;
        source->Play();
        return source;
    }
    // A panel with both toggles, on at first as in the editor.
    SoundSetting* Panel(const char* name = "SoundPanel") {
        auto* go = engine::GameObject::Create(name);
        // The object stays inactive while it is put together, so both toggles are already assigned
        // when SetActive(true) brings the panel to life.
        go->SetActive(false);
        auto* panel = go->AddComponent<SoundSetting>();
        auto* soundToggle =
            engine::GameObject::Create("SoundToggle")->AddComponent<engine::Toggle>();
        auto* musicToggle =
            engine::GameObject::Create("MusicToggle")->AddComponent<engine::Toggle>();
        // Both toggles are switched on before the panel holds them, so these calls cannot reach
        // its handlers and write a preference.
        soundToggle->SetIsOn(true);
        musicToggle->SetIsOn(true);
        panel->sound = soundToggle;
        panel->music = musicToggle;
        go->SetActive(true);
        return panel;
    }

    std::filesystem::path previousRoot;
    std::unique_ptr<engine::AudioClip> clip;
};

TEST_F(SoundSettingTest, FirstRunShowsBothSwitchesOnAndSwitchesWriteZeroOrOne) {
    SoundSetting* panel = Panel();
    Step();
    EXPECT_TRUE(panel->sound->isOn());
    EXPECT_TRUE(panel->music->isOn());
    // With no value stored yet, both switches count as on; a missing key must not be read as zero
    // volume.
    EXPECT_FALSE(SoundSetting::MixerMuted());
    EXPECT_FALSE(SoundSetting::MusicMuted());
    EXPECT_NE(SoundSetting::TimeFreezeChecker(), nullptr);

    // A stored volume above zero counts as on, so 0.5 is not muted. The switch does not remember
    // that level: off writes 0 and on writes 1, never 0.5 again.
    PlayerPrefs::SetFloat("MA_sfxVolume", 0.5f);
    EXPECT_FALSE(SoundSetting::MixerMuted());
    panel->sound->SetIsOn(false);  // the subscribed handler writes the switch
    // The fallback of -1 is a value the switch does not write, so reading 0 here proves that the
    // key was really stored.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MA_sfxVolume", -1), 0.0f);
    EXPECT_TRUE(SoundSetting::MixerMuted());
    panel->OnSound(true);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MA_sfxVolume", -1), 1.0f);
    panel->OnMusic(false);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MA_musicVolume", -1), 0.0f);
}

TEST_F(SoundSettingTest, SwitchesSurviveAReopenedStore) {
    SoundSetting* panel = Panel();
    Step();
    // Both switches start on, so one call of each handler turns them off.
    panel->OnSoundToggle();
    panel->OnMusicToggle();
    // Closing and opening the same directory again makes the following checks read what was saved,
    // not what the first store still held in memory.
    PlayerPrefs::Close();
    PlayerPrefs::Open(dataDir().string());
    EXPECT_TRUE(SoundSetting::MixerMuted());
    EXPECT_TRUE(SoundSetting::MusicMuted());
    SoundSetting* second = Panel("OtherPanel");
    Step();
    // Panel() sets both toggles on, so finding them off shows that the new panel copied the stored
    // switches into its toggles.
    EXPECT_FALSE(second->sound->isOn());
    EXPECT_FALSE(second->music->isOn());
}

// Effects on or off x clock frozen or running x the two effect lists.
TEST_F(SoundSettingTest, MuteTable) {
    // The expected columns follow two rules: a plain source is muted when effects are off, and a
    // freeze-list source is muted when effects are off or the clock is frozen.
    struct Case {
        const char* name;
        bool effectsOff;
        bool frozen;
        bool plainMuted;
        bool freezeMuted;
    };
    const Case cases[] = {
        {"on, running", false, false, false, false},
        {"on, frozen", false, true, false, true},
        {"off, running", true, false, true, true},
        {"off, frozen", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row must begin with no stored switch and a running clock. The step gives the
        // checker a frame to notice that the previous row's freeze has ended before new sources
        // are registered.
        PlayerPrefs::DeleteAll();
        TimeManager::SetScale(1.0f);
        Step();
        AudioSource* plain = PlayingSource("Plain");
        AudioSource* freeze = PlayingSource("Freeze");
        SoundSetting::AdditionSoundAudio(plain, false);
        SoundSetting::AdditionSoundAudio(freeze, true);
        Step();
        // The switch is set before the clock stops, so the last row covers a freeze that arrives
        // when the source is already silent.
        SoundSetting::SetMixerMuted(c.effectsOff);
        if (c.frozen) TimeManager::SetScale(0.0f);
        Step();
        EXPECT_EQ(plain->mute, c.plainMuted);
        EXPECT_EQ(freeze->mute, c.freezeMuted);
        // Sources in the freeze list are paused as well as muted, so they do not run on silently
        // while the clock stands still.
        EXPECT_EQ(freeze->isPlaying(), !c.freezeMuted);
        // The lists outlive one pass of this loop, so the row's sources are destroyed at once and
        // do not take part in the next row.
        engine::Object::DestroyImmediate(plain->gameObject());
        engine::Object::DestroyImmediate(freeze->gameObject());
    }
}

TEST_F(SoundSettingTest, EffectsTurnedOnWhileFrozenWaitForTheClockForTheFreezeList) {
    AudioSource* plain = PlayingSource("Plain");
    AudioSource* freeze = PlayingSource("Freeze");
    SoundSetting::AdditionSoundAudio(plain, false);
    SoundSetting::AdditionSoundAudio(freeze, true);
    Step();
    TimeManager::SetScale(0.0f);
    Step();
    SoundSetting::SetMixerMuted(true);
    EXPECT_TRUE(plain->mute);
    EXPECT_TRUE(freeze->mute);
    // Switching effects on removes one of two reasons for silence. The plain source has no other
    // and is unmuted at once. The freeze source stays muted because the scale is still 0, and is
    // released on the first frame after the scale returns to 1.
    SoundSetting::SetMixerMuted(false);
    EXPECT_FALSE(plain->mute);
    EXPECT_TRUE(freeze->mute);
    TimeManager::SetScale(1.0f);
    Step();
    EXPECT_FALSE(freeze->mute);
    EXPECT_TRUE(freeze->isPlaying());
}

TEST_F(SoundSettingTest, FreezingWhileEffectsAreOffChangesNothing) {
    AudioSource* freeze = PlayingSource("Freeze");
    SoundSetting::SetMixerMuted(true);
    // Registering a new source while effects are off mutes it immediately, without waiting for a
    // frame.
    SoundSetting::AdditionSoundAudio(freeze, true);
    EXPECT_TRUE(freeze->mute);
    Step();  // the checker's first frame applies the stored switches once
    freeze->UnPause();
    // Clearing the mute by hand makes a reaction to the clock visible: if freezing acted on the
    // source although effects are off, mute would be true again after the next step.
    freeze->mute = false;  // someone else plays it meanwhile
    TimeManager::SetScale(0.0f);
    Step();
    EXPECT_FALSE(freeze->mute);
    TimeManager::SetScale(1.0f);
    Step();
    EXPECT_FALSE(freeze->mute);
    EXPECT_TRUE(freeze->isPlaying());
}

TEST_F(SoundSettingTest, RegisteringAgainSetsMuteOnlyForLists) {
    AudioSource* a = PlayingSource("A");
    SoundSetting::AdditionSoundAudio(a, false);
    SoundSetting::SetMixerMuted(true);
    // Clearing the mute by hand shows which overload applies the switch to a source that is
    // already listed: the single-source call leaves it alone, while the list call mutes it again.
    a->mute = false;
    SoundSetting::AdditionSoundAudio(a, false);
    EXPECT_FALSE(a->mute);
    SoundSetting::AdditionSoundAudio(SoundSetting::SourceList{a}, false);
    EXPECT_TRUE(a->mute);
    // The same source was registered three times, yet the list holds one entry, so duplicates are
    // not added.
    EXPECT_EQ(SoundSetting::additionSoundList().size(), 1u);

    AudioSource* song = PlayingSource("Song");
    SoundSetting::AdditionMusicAudio(song);
    SoundSetting::SetMusicMuted(true);
    EXPECT_TRUE(song->mute);
    // Muting music also pauses it, and unmuting resumes it without a new Play().
    EXPECT_FALSE(song->isPlaying());
    SoundSetting::SetMusicMuted(false);
    EXPECT_TRUE(song->isPlaying());

    engine::Object::DestroyImmediate(a->gameObject());
    // Registering null adds no entry, and afterwards the entry of the source destroyed above is
    // gone too. The list is therefore empty.
    SoundSetting::AdditionSoundAudio(nullptr, false);
    EXPECT_TRUE(SoundSetting::additionSoundList().empty());
}

TEST_F(SoundSettingTest, PlayOperationsGuardNamesAndUseThePitchAsPitch) {
    audiomanager::Install(world());
    auto source = SoundSetting::PlaySoundWithReturn("Buy", 0.5f);
    ASSERT_TRUE(source);
    // The requested pitch replaces the configured 1.2; multiplying the two would give 0.6.
    EXPECT_FLOAT_EQ(source->pitch(), 0.5f);
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);  // the group's own volume
    EXPECT_FALSE(SoundSetting::PlaySoundWithReturn("", 1.0f));
    // The group is stopped and checked first, so the next positive check can only come from the
    // positioned call below.
    SoundSetting::StopSound("Buy");
    EXPECT_FALSE(AudioManager::IsSoundGroupPlaying("Buy"));

    auto* car = engine::GameObject::Create("Car");
    SoundSetting::PlaySound("Buy", engine::Vector3(9, 9, 9), car, 1.0f, 1.0f, 0.0f);
    EXPECT_TRUE(AudioManager::IsSoundGroupPlaying("Buy"));
    SoundSetting::PlaySound("");
    SoundSetting::StartPlaylist("");
    // This error would show that an empty name got as far as the group lookup, so its absence
    // shows that the name was stopped before it.
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "no sound group named \"\""));
}

TEST_F(SoundSettingTest, StartPlaylistKeepsAPlayingListAndSwitchesToAnother) {
    tween::TweenWorldBinding::Install(world());
    audiomanager::Install(world());
    auto* playlist = AudioManager::playlistController();
    SoundSetting::StartPlaylist("Cover");
    Step(0.5f);
    // The position is taken in mid-song. If naming the playing list started it again, the time
    // would fall back to 0 and differ from this value.
    const float at = playlist->source()->time();
    SoundSetting::StartPlaylist("Cover");
    EXPECT_FLOAT_EQ(playlist->source()->time(), at);
    SoundSetting::StartPlaylist("InGame");
    EXPECT_EQ(playlist->currentPlaylistName(), "InGame");

    // The second argument acts as a delay in seconds. After 0.25 s the old list is still current,
    // and after 0.75 s in total the new one has taken over.
    SoundSetting::PlayMusic("Cover", 0.5f, true);
    Step(0.25f);
    EXPECT_EQ(playlist->currentPlaylistName(), "InGame");
    Step(0.25f, 2);
    EXPECT_EQ(playlist->currentPlaylistName(), "Cover");
}

TEST_F(SoundSettingTest, TheFirstFrameReappliesStoredSwitchesToTheManager) {
    audiomanager::Install(world());
    SoundSetting::StartPlaylist("Cover");
    // The preference is written directly, past SetMusicMuted, so the playing list does not react
    // yet. It stops when the checker applies the stored switches on its first frame.
    PlayerPrefs::SetFloat("MA_musicVolume", 0.0f);
    Panel();
    Step();
    EXPECT_FALSE(AudioManager::playlistController()->isPlaying());
    EXPECT_EQ(SoundSetting::TimeFreezeChecker()->audioManager.Get(), AudioManager::Instance());
}

TEST_F(SoundSettingTest, APanelsBackPostsOnPanelBack) {
    struct Listener : engine::MonoBehaviour {
        int heard = 0;
        void OnPanelBack() { ++heard; }
    };
    // Notifications reach a method through its registered name, so the type and its method are
    // registered before the listener is added as an observer.
    world()
        .types()
        .Register<Listener, engine::MonoBehaviour>("Listener")
        .Method("OnPanelBack", &Listener::OnPanelBack);
    auto* listener = engine::GameObject::Create("L")->AddComponent<Listener>();
    notify::NotificationCenter::DefaultCenter().AddObserver(listener, "OnPanelBack");
    SoundSetting* panel = Panel();
    panel->OnBack();
    EXPECT_EQ(listener->heard, 1);
}

TEST_F(SoundSettingTest, SoundOpenCloseRegistersActiveSourcesAndRescansOnNotice) {
    auto* root = engine::GameObject::Create("Level");
    // The component is added before the children exist. They are still found because the scan
    // takes place during the first step, and by then Horn is active and Hidden is not, which gives
    // one entry.
    root->AddComponent<SoundOpenClose>();
    auto* child = engine::GameObject::Create("Horn");
    child->transform()->SetParent(root->transform());
    child->AddComponent<AudioSource>();
    auto* hidden = engine::GameObject::Create("Hidden");
    hidden->transform()->SetParent(root->transform());
    hidden->AddComponent<AudioSource>();
    hidden->SetActive(false);
    Step();
    EXPECT_EQ(SoundSetting::additionSoundMuteInTimeFreezeList().size(), 1u);
    hidden->SetActive(true);
    notify::NotificationCenter::DefaultCenter().PostNotification(nullptr, "CloseAudioSource");
    // The notice triggers a new scan that adds the newly active source. The count is 2 and not 3,
    // because Horn is not entered a second time.
    EXPECT_EQ(SoundSetting::additionSoundMuteInTimeFreezeList().size(), 2u);
    notify::NotificationCenter::DefaultCenter().PostNotification(nullptr, "OpenAudioSource");
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "PostNotification"));
}

TEST_F(SoundSettingTest, BackgroundMusicStartsShortlyAfterTheScene) {
    audiomanager::Install(world());
    engine::GameObject::Create("Music")->AddComponent<BGMStayCtrl>();
    // The start is delayed: nothing plays after 0.05 s, and the Cover list is current by 0.15 s.
    Step(0.05f);
    EXPECT_TRUE(log().Contains("English"));
    EXPECT_FALSE(AudioManager::playlistController()->isPlaying());
    Step(0.05f, 2);
    EXPECT_EQ(AudioManager::playlistController()->currentPlaylistName(), "Cover");
}

}  // namespace
