// The splash: the first launch enters the help, later ones the title; the
// next scene waits, loaded, until the logos end; the first-launch mark is
// stored; a missing scene goes on to the title instead of stalling.

#include "game/flow/SplashScreen.h"

#include "engine/prefs/PlayerPrefs.h"
#include "FlowFixture.h"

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

TEST_F(SplashScreenTest, AMissingFirstStartUpSceneGoesOnToTheTitle) {
    SplashScreen* splash = LoadSplash();
    splash->firstStartUpScene = "NoHelpHere";
    splash->splashAnims.clear();  // no logos: the sequence ends at once
    Run(1.3f);
    EXPECT_EQ(Active(), "Cover");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "SplashScreen: the scene \"NoHelpHere\" is not in the build"));
}

}  // namespace
}  // namespace flow_test
