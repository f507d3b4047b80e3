// Two worlds made one after the other in one program, each set up as the
// game sets up its own on its own data folder: nothing the first one
// stored, loaded, set, claimed or listed is seen by the second.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/PlatformBridge.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/menus/SoundSetting.h"
#include "game/shell/GameRuntime.h"
#include "gamedata/GameDataStore.h"
#include "notify/NotificationCenter.h"
#include "tween/Tweening.h"
#include "support/WorldFixture.h"
#include "ui/time/TimeManager.h"
#include "ui/tween/FadeEffect.h"

namespace {

using engine::Application;
using engine::PlayerPrefs;
using engine::Resources;
using engine::Screen;

// Never finishes: it waits for the next frame again and again, so it is certain to be still
// running when the first world ends.
engine::Routine Forever() {
    while (true) co_await engine::NextFrame{};
}

// A world set up like the game's, its assets root holding one text asset.
struct GameWorld {
    // The types and services are installed in the world before the assets root is set to this
    // world's own folder. The file is written as probe.txt under "resources" and loaded by the
    // name "probe". Each world gets its own text, so an answer from the wrong root or an old cache
    // is visible.
    explicit GameWorld(const std::string& probeText) {
        RegisterAllTypes(test.world().types());
        InstallGameServices(test.world(), test.dataDir().string());
        std::filesystem::path root = test.dataDir() / "assets";
        std::filesystem::create_directories(root / "resources");
        std::ofstream(root / "resources" / "probe.txt") << probeText;
        Resources::SetRoot(root);
    }
    // Being a member, the world is built before the constructor body runs, so the calls there
    // already have a world to work on.
    testing_support::TestWorld test;
};

// The inner block fills one world with state and ends it; the rest of the test builds a second one
// and looks for traces. The assertions inside the block matter too: they prove that the state
// really was there, so that finding none later means something.
TEST(TwoWorlds, TheSecondSeesNothingOfTheFirst) {
    std::filesystem::path firstData;
    // Declared outside the block because the tween's two lambdas hold it by reference and the
    // handle is asked again after the first world has gone.
    float tweened = 0;
    tween::Tween firstTween;
    {
        GameWorld first("first");
        firstData = first.test.dataDir();
        PlayerPrefs::SetInt("coins", 500);
        ASSERT_EQ(Resources::LoadText("probe"), "first");
        Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        Application::OpenURL("https://example.com/first");
        Screen::SetResolution(640, 1136);
        engine::PlatformBridge::AddInstalledPackage("com.example.first");
        engine::SystemInfo::SetDeviceModel("first phone");
        ASSERT_TRUE(gamedata::GameDataStore::InitFromText(R"({"k": {"_gdeSchema": "S"}})"));
        TimeManager::SetScale(0.5f);
        // Setting the scale creates the instance, which gives the second world something that it
        // must not see.
        ASSERT_NE(TimeManager::UnSafeInstance(), nullptr);
        FadeEffect::LastSceneName = "Garage";
        auto* source =
            engine::GameObject::Create("Horn")->AddComponent<engine::AudioSource>();
        SoundSetting::AdditionSoundAudio(source, false);
        SoundSetting::AdditionMusicAudio(source);
        ASSERT_EQ(SoundSetting::additionSoundList().size(), 1u);
        // Clocks, random numbers, tweens, routines, observers
        engine::Random::InitState(99);
        // The tween lasts 10 s and the world is stepped by 3 x 0.5 s = 1.5 s, so it is still far
        // from done when its world ends.
        firstTween = tween::To([&] { return tweened; }, [&](float v) { tweened = v; }, 1.0f, 10.0f);
        auto* runner = engine::GameObject::Create("Runner")->AddComponent<engine::MonoBehaviour>();
        ASSERT_TRUE(runner->StartCoroutine(Forever()));
        notify::NotificationCenter::DefaultCenter().AddObserver(runner, "FirstOnly");
        first.test.Step(0.5f, 3);
        ASSERT_TRUE(firstTween.IsActive());
        ASSERT_EQ(engine::RoutineScheduler::Current()->RunningCount(), 1u);
    }

    GameWorld second("second");
    EXPECT_NE(second.test.dataDir(), firstData);
    EXPECT_EQ(Application::persistentDataPath(), second.test.dataDir().string());
    // Preferences
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    // The fallback of -1 tells an absent key from a stored 0, which a plain GetInt would not.
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
    // Resources: its own root, its own cache
    EXPECT_EQ(Resources::CachedCount(), 0u);
    // The cache count is checked before this load, because the load itself fills the cache. The
    // same name must now give the second world's text.
    EXPECT_EQ(Resources::LoadText("probe"), "second");
    // Device facts
    EXPECT_EQ(Application::platform(), engine::RuntimePlatform::Android);
    EXPECT_TRUE(Application::OpenedUrls().empty());
    // The default screen of 1280 x 720 is back, not the 640 x 1136 set in the first world.
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_TRUE(engine::PlatformBridge::InstalledPackages().empty());
    EXPECT_NE(engine::SystemInfo::deviceModel(), "first phone");
    EXPECT_FALSE(gamedata::GameDataStore::IsLoaded());
    // Singletons and class statics
    EXPECT_EQ(TimeManager::UnSafeInstance(), nullptr);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_TRUE(FadeEffect::LastSceneName.empty());
    // Clocks, random numbers, tweens, routines, observers
    EXPECT_EQ(engine::Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The generator is at the start state of seed 12345, so neither the seed 99 nor numbers drawn
    // in the first world carry over.
    EXPECT_EQ(engine::Random::state(), engine::Xorshift128(12345).state());
    // The handle outlives its world and may still be asked: it answers inactive, and does not
    // attach itself to a tween of the second world.
    EXPECT_FALSE(firstTween.IsActive());
    ASSERT_NE(tween::TweenManager::Current(), nullptr);
    EXPECT_EQ(tween::TweenManager::Current()->ActiveCount(), 0);
    EXPECT_EQ(engine::RoutineScheduler::Current()->RunningCount(), 0u);
    EXPECT_EQ(notify::NotificationCenter::DefaultCenter().ObserverCount("FirstOnly"), 0);
    // Sound-setting lists
    EXPECT_TRUE(SoundSetting::additionSoundList().empty());
    EXPECT_TRUE(SoundSetting::additionMusicList().empty());
    EXPECT_TRUE(SoundSetting::soundSettingList().empty());
    EXPECT_TRUE(second.test.log().Lines(engine::LogType::Error).empty());
}

TEST(TwoWorlds, ACallWithNoWorldIsAnErrorAndANeutralAnswer) {
    // The rest of the test depends on this: a world left alive by an earlier test would answer the
    // calls and no error would be written.
    ASSERT_EQ(engine::World::Current(), nullptr);
    // With no world the log has only the console.
    ::testing::internal::CaptureStderr();
    PlayerPrefs::SetInt("coins", 3);
    // The 3 written above was dropped, so the caller's own fallback of 7 comes back.
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), 7);
    EXPECT_EQ(PlayerPrefs::Store(), nullptr);
    EXPECT_EQ(engine::SceneManager::sceneLoaded(), nullptr);
    Screen::SetResolution(10, 10);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_FALSE(Resources::LoadText("probe").has_value());
    EXPECT_FALSE(gamedata::GameDataStore::IsLoaded());
    engine::Time::SetTimeScale(0.5f);
    // The setter had no effect, so the scale reads as the normal 1, not the 0.5 just passed.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Without a generator the lower bound is returned, which is still a value within the range
    // asked for.
    EXPECT_EQ(engine::Random::Range(3, 9), 3);
    EXPECT_EQ(engine::Random::insideUnitSphere(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(tween::TweenManager::Current(), nullptr);
    EXPECT_EQ(engine::RoutineScheduler::Current(), nullptr);
    notify::NotificationCenter::DefaultCenter().PostNotification(nullptr, "Nobody");
    EXPECT_EQ(notify::NotificationCenter::DefaultCenter().ObserverCount("Nobody"), 0);
    std::string err = ::testing::internal::GetCapturedStderr();
    // SceneManager words its error differently from the others, so it is checked apart from the
    // list below.
    EXPECT_NE(err.find("SceneManager: there is no World."), std::string::npos);
    // Each name here was used at least once above. A facility added to the list needs such a call
    // too, or its message will not be in the captured text.
    for (const char* facility : {"PlayerPrefs", "Screen", "Resources", "GameDataStore", "Time",
                                 "Random", "Tween", "Routines", "NotificationCenter"}) {
        EXPECT_NE(err.find(std::string("[error] ") + facility +
                           " used with no current world; the call does nothing"),
                  std::string::npos)
            << facility;
    }
}

}  // namespace
