// The splash: the first launch enters the help, later ones the title; the
// next scene waits, loaded, until the logos end; the first-launch mark is
// stored; a missing scene goes on to the title instead of stalling.

#include "game/flow/SplashScreen.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "FlowFixture.h"
#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"

namespace flow_test {
namespace {

class SplashScreenTest : public FlowFixture {
protected:
    // Loads the splash; returns its component before its first frame.
    SplashScreen* LoadSplash() {
        engine::SceneManager::LoadScene("Splash");
        Step(kDt);
        auto found = engine::Object::FindObjectsOfType<SplashScreen>();
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(SplashScreenTest, FirstLaunchHoldsTheHelpUntilTheLogosEnd) {
    SplashScreen* splash = LoadSplash();
    ASSERT_NE(splash, nullptr);
    Run(2.0f);
    ASSERT_TRUE(splash->async());
    EXPECT_FLOAT_EQ(splash->async()->progress(), 0.9f) << "loaded, held";
    EXPECT_EQ(Active(), "Splash");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("hasStartUpBefore"), 1);
    Run(0.45f);
    EXPECT_EQ(Active(), "Splash") << "two logos take 2.5 s";
    Run(0.15f);
    EXPECT_EQ(Active(), "Help");
    EXPECT_TRUE(log().Contains("SplashScreen.CheckShowAd, showSplashLoadingAd:(False), ignoreMoreGameList:(False)"))
        << "no more-games page on the first launch";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("splashscreen display times {0}"), 1);
}

TEST_F(SplashScreenTest, LaterLaunchesOfferTheListAndEnterTheTitle) {
    engine::PlayerPrefs::SetInt("hasStartUpBefore", 1);
    LoadSplash();
    Run(2.7f);
    EXPECT_EQ(Active(), "Cover");
    // No promotion server: the list refuses at once and the splash goes on.
    EXPECT_TRUE(log().Contains("SplashScreen.CheckShowAd, showSplashLoadingAd:(False), ignoreMoreGameList:(True)"));
    EXPECT_LT(engine::Time::realtimeSinceStartup(), 3.0f) << "nothing waited out the list's time-out";
}

// The scene the splash should enter is missing, each way it can be: the
// splash logs it and enters the title instead of holding its load for ever.
struct MissingScene {
    const char* name;
    bool startedBefore;  // false: a fresh store, the first-start scene is wanted
    const char* firstStartUpScene;
    std::vector<std::string> build;  // the build list; empty: the shipped one
    const char* error;
};

class SplashMissingSceneTest : public SplashScreenTest,
                               public ::testing::WithParamInterface<MissingScene> {
protected:
    // A copy of the shipped assets root with its own build list.
    void UseBuildList(const std::vector<std::string>& scenes) {
        const std::filesystem::path root = dataDir() / "assets";
        std::filesystem::create_directories(root);
        for (const auto& entry : std::filesystem::directory_iterator(PARKING_ASSETS_DIR)) {
            if (entry.path().filename() != "build.json")
                std::filesystem::copy(entry.path(), root / entry.path().filename(),
                                      std::filesystem::copy_options::recursive);
        }
        nlohmann::json list = {{"scenes", nlohmann::json::array()}};
        for (const auto& scene : scenes) {
            if (scene == "#bad")
                list["scenes"].push_back(42);
            else
                list["scenes"].push_back(scene);
        }
        std::ofstream(root / "build.json") << list.dump();
        engine::Resources::SetRoot(root.string());
    }
};

TEST_P(SplashMissingSceneTest, GoesOnToTheTitle) {
    const MissingScene& c = GetParam();
    if (!c.build.empty()) UseBuildList(c.build);
    if (c.startedBefore) engine::PlayerPrefs::SetInt("hasStartUpBefore", 1);
    SplashScreen* splash = LoadSplash();
    ASSERT_NE(splash, nullptr);
    splash->firstStartUpScene = c.firstStartUpScene;
    splash->splashAnims.clear();  // no logos: the sequence ends at once
    Run(1.3f);
    EXPECT_EQ(Active(), "Cover");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, c.error))
        << testing::PrintToString(Errors());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplashMissingSceneTest,
    ::testing::Values(MissingScene{"FirstStartUpSceneNotListed",
                                   false,
                                   "NoHelpHere",
                                   {},
                                   "SplashScreen: the scene \"NoHelpHere\" is not in the build"},
                      MissingScene{"FirstStartUpSceneWithoutFile",
                                   false,
                                   "Gone",
                                   {"Splash", "Gone", "Cover", "Help", "Loading"},
                                   "SplashScreen: the scene \"Gone\" could not be loaded"},
                      MissingScene{"IndexOneWithoutFile",
                                   true,
                                   "Help",
                                   {"Splash", "Gone", "Cover", "Help", "Loading"},
                                   "SplashScreen: the scene \"Gone\" could not be loaded"},
                      MissingScene{"IndexOneBadEntry",
                                   true,
                                   "Help",
                                   {"Splash", "#bad", "Cover", "Help", "Loading"},
                                   "SplashScreen: the build has no scene at index 1"},
                      MissingScene{"NoIndexOne",
                                   true,
                                   "Help",
                                   {"Splash"},
                                   "SplashScreen: the build has no scene at index 1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace flow_test
