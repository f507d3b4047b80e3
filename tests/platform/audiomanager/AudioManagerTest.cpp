#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "audiomanager/AudioManager.h"
#include "audiomanager/AudioManagerTypes.h"
#include "audiomanager/EventSounds.h"
#include "audiomanager/PersistentAudioSettings.h"
#include "audiomanager/PlaylistController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineAudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/WorldFixture.h"

namespace {

using audiomanager::AudioManager;
using audiomanager::PersistentAudioSettings;

// An eighth of a second is exact in binary floating point, so steps add up without rounding: four
// make 0.5 and eight make 1.0, the lengths of the clips below.
constexpr float kStep = 0.125f;

// Some entries are wrong on purpose: Silent names a clip that has no file, and the last group has
// no name. Crash has two voices so that the tests can run out of them.
constexpr const char* kSetup = R"({
  "buses": [{"name": "UI", "volume": 0.5}],
  "groups": [
    {"name": "Buy", "volume": 0.8, "bus": "UI",
     "variations": [{"clip": "Audio/buy", "volume": 0.5, "pitch": 1.5}]},
    {"name": "Crash", "voices": 2, "variations": [{"clip": "Audio/crash"}]},
    {"name": "Silent", "variations": [{"clip": "Audio/none"}]},
    {"volume": 1}
  ],
  "playlists": [
    {"name": "Cover", "songs": [{"clip": "Audio/songA"}, {"clip": "Audio/songB", "volume": 0.5}]},
    {"name": "InGame", "loop": false, "songs": [{"clip": "Audio/songA"}]}
  ]
})";

class AudioManagerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        // Saved before it is changed, since TearDown needs it to restore the root for later tests.
        previousRoot = engine::Resources::Root();
        auto audio = dataDir() / "assets" / "resources" / "Audio";
        std::filesystem::create_directories(audio);
        for (auto [name, length] :
             {std::pair{"buy", 0.5f}, {"crash", 1.0f}, {"songA", 1.0f}, {"songB", 2.0f}}) {
            std::ofstream(audio / (std::string(name) + ".audio.json"))
                << "{\"length\": " << length << "}";
        }
        std::ofstream(audio / "AudioManager.json") << kSetup;
        engine::Resources::SetRoot(dataDir() / "assets");
        engine::PlayerPrefs::Open(dataDir().string());
        engine::RegisterEngineAudioTypes(world().types());
        audiomanager::RegisterAudioManagerTypes(world().types());
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        engine::Resources::SetRoot(previousRoot);
    }
    // Called by each test and not from SetUp, so a test can store preferences before the manager
    // wakes and reads them.
    AudioManager* Manager() { return audiomanager::Install(world()); }

    std::filesystem::path previousRoot;
};

TEST_F(AudioManagerTest, SoundGroupsPlayByNameWithTheirVolumesAndPitch) {
    AudioManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(log().Contains("a sound group without a name is skipped"));
    AudioManager::SetMasterVolume(0.5f);

    auto played = AudioManager::PlaySound("Buy", 0.5f);
    ASSERT_TRUE(played.soundPlayed);
    // variation 0.5 x group 0.8 x factor 0.5 x bus 0.5 x master 0.5
    EXPECT_FLOAT_EQ(played.source->volume(), 0.05f);
    EXPECT_FLOAT_EQ(played.source->pitch(), 1.5f);
    EXPECT_TRUE(AudioManager::IsSoundGroupPlaying("Buy"));
    // Four steps are 0.5 seconds, the full length of the clip, so it has ended even without the
    // faster pitch.
    Step(kStep, 4);
    EXPECT_FALSE(AudioManager::IsSoundGroupPlaying("Buy"));

    // The third argument replaces the variation's own pitch of 1.5 for this one sound.
    auto pitched = AudioManager::PlaySound("Buy", 1.0f, 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(pitched.source->pitch(), 0.5f);
    AudioManager::MuteBus("UI");
    // The mute reaches a source that is already playing once a frame has run.
    Step(kStep);
    EXPECT_FLOAT_EQ(pitched.source->volume(), 0.0f);

    // An unknown group and a known group without a clip both report that nothing played. They
    // differ in the message logged.
    EXPECT_FALSE(AudioManager::PlaySound("Horn").soundPlayed);
    EXPECT_TRUE(log().Contains("AudioManager: no sound group named \"Horn\"."));
    EXPECT_FALSE(AudioManager::PlaySound("Silent").soundPlayed);
    EXPECT_TRUE(log().Contains("no audio clip named \"Audio/none\""));
}

TEST_F(AudioManagerTest, VoicesTakeTurnsAndTheOldestStartsOver) {
    Manager();
    auto first = AudioManager::PlaySound("Crash");
    // This makes the first voice older than the second, so it is clear which one must give way. At
    // 0.125 of 1.0 seconds it is still playing.
    Step(kStep);
    auto second = AudioManager::PlaySound("Crash");
    EXPECT_NE(first.source, second.source);
    // Both voices are busy, so the third call takes over the first source and restarts it from
    // time zero instead of adding a voice or refusing.
    auto third = AudioManager::PlaySound("Crash");
    EXPECT_EQ(third.source, first.source);
    EXPECT_FLOAT_EQ(first.source->time(), 0.0f);
    AudioManager::StopAllOfSound("Crash");
    EXPECT_FALSE(AudioManager::IsSoundGroupPlaying("Crash"));
}

TEST_F(AudioManagerTest, AttachedSoundsFollowAndFadeOut) {
    Manager();
    auto* car = engine::GameObject::Create("Car");
    auto played = AudioManager::PlaySound3DFollowTransform("Crash", car->transform());
    ASSERT_TRUE(played.soundPlayed);
    EXPECT_FLOAT_EQ(played.source->spatialBlend, 1.0f);
    // Moved after the sound has started, so the match below shows that the source follows the car
    // and did not just copy its starting place.
    car->transform()->SetPosition({3, 4, 5});
    Step(kStep);
    EXPECT_EQ(played.source->transform()->position(), engine::Vector3(3, 4, 5));

    AudioManager::FadeOutAllOfSound("Crash", 0.5f);
    // After 0.25 of the 0.5 seconds the volume is half of the starting 1.0. Two more steps finish
    // the fade, and the source is stopped, not left playing at zero.
    Step(kStep, 2);
    EXPECT_NEAR(played.source->volume(), 0.5f, 1e-5f);
    Step(kStep, 2);
    EXPECT_FALSE(played.source->isPlaying());
}

TEST_F(AudioManagerTest, PlaylistsPlaySongAfterSongAndPauseOnlyWhatPlays) {
    Manager();
    auto* playlist = AudioManager::playlistController();
    ASSERT_NE(playlist, nullptr);
    EXPECT_FALSE(playlist->isPlaying());
    ASSERT_TRUE(AudioManager::StartPlaylist("Cover"));
    EXPECT_EQ(playlist->currentPlaylistName(), "Cover");
    Step(kStep, 8);  // song A ends
    // Song A lasts exactly eight steps, and the change to song B is seen in the frame after. Its
    // own volume of 0.5 comes with it.
    Step(kStep);
    EXPECT_EQ(playlist->songIndex(), 1);
    EXPECT_FLOAT_EQ(playlist->source()->volume(), 0.5f);

    AudioManager::UnpauseAllPlaylists();  // not paused: nothing
    AudioManager::PauseAllPlaylists();
    EXPECT_FALSE(playlist->isPlaying());
    // Five seconds, well over the two of song B: a paused list must not take its silent source for
    // a finished song and move on.
    Step(kStep, 40);
    EXPECT_EQ(playlist->songIndex(), 1);
    AudioManager::UnpauseAllPlaylists();
    EXPECT_TRUE(playlist->isPlaying());

    AudioManager::StartPlaylist("InGame");
    // At 1.25 seconds the single song of one second is over.
    Step(kStep, 10);
    EXPECT_FALSE(playlist->isPlaying());  // a list that does not loop ends

    EXPECT_FALSE(AudioManager::StartPlaylist("Credits"));
    EXPECT_TRUE(log().Contains("AudioManager: no playlist named \"Credits\"."));
    // A failed start leaves the current list in place.
    EXPECT_EQ(playlist->currentPlaylistName(), "InGame");
}

TEST_F(AudioManagerTest, StoredVolumesApplyWhenTheManagerWakesAndWhenWritten) {
    EXPECT_FALSE(PersistentAudioSettings::MixerVolume().has_value());
    // Written before the manager exists, so the zero can only come from its waking. The effects
    // volume has no stored value and keeps its default of 1.
    engine::PlayerPrefs::SetFloat("MA_musicVolume", 0.0f);
    Manager();
    EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), 0.0f);
    EXPECT_FLOAT_EQ(AudioManager::MasterVolume(), 1.0f);
    // The setter stores the value and also applies it to the running manager at once, without a
    // step.
    PersistentAudioSettings::SetMixerVolume(0.0f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MA_sfxVolume", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(AudioManager::MasterVolume(), 0.0f);
    EXPECT_EQ(PersistentAudioSettings::MixerVolume(), 0.0f);
}

TEST_F(AudioManagerTest, OneManagerWinsAndEventSoundsAnswerTheTweenMessages) {
    AudioManager* first = Manager();
    // The Ref turns false when its component is destroyed, so the check after the step shows that
    // the second manager was removed and the first kept.
    engine::Ref<AudioManager> other(engine::GameObject::Create("Other")->AddComponent<AudioManager>());
    Step();
    EXPECT_FALSE(other);
    EXPECT_EQ(AudioManager::Instance(), first);

    auto* panel = engine::GameObject::Create("Panel");
    auto* sounds = panel->AddComponent<audiomanager::EventSounds>();
    sounds->showSound = "Buy";
    panel->SendMessage("ZORUUIShow");
    EXPECT_TRUE(AudioManager::IsSoundGroupPlaying("Buy"));
    panel->SendMessage("ZORUUIHide");  // no hide sound: nothing, no error
    EXPECT_FALSE(log().Contains("has no receiver"));
}

}  // namespace
