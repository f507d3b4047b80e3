/*
 * Checks how a manager sets the screen's sleep timeout as the application is paused, loses focus
 * or quits. The tests raise those events by hand, then compare the timeout and the exact log line,
 * where -1 means kept lit and -2 means released.
 */
#include "ui/time/ScreenSleepManager.h"

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "support/SystemFixture.h"

using engine::Screen;

class ScreenSleepManagerTest : public testing_support::SystemFixture {
protected:
    // The timeout is static, so each test begins from the released value.
    void SetUp() override {
        SystemFixture::SetUp();
        Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    }
    // The flags are set after the component is added but before the first step, which is when the
    // tests expect them applied.
    ScreenSleepManager* Make(bool keepLit = true, bool releaseOnQuit = true) {
        auto* m = engine::GameObject::Create("sleep")->AddComponent<ScreenSleepManager>();
        m->disableScreenSleepWhenFocuson = keepLit;
        m->enableScreenSlepWhenQuit = releaseOnQuit;
        return m;
    }
};

TEST_F(ScreenSleepManagerTest, DefaultsKeepLitAndReleaseOnPause) {
    Make();
    Step();
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    engine::Application::RaisePause(true);
    EXPECT_EQ(Screen::sleepTimeout(), -2);
    EXPECT_EQ(log().Count("OnApplicationPause : True Sleep Time Out -2"), 1);
    engine::Application::RaisePause(false);
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    EXPECT_EQ(log().Count("OnApplicationPause : False Sleep Time Out -1"), 1);
    engine::Application::RaiseFocus(false);
    EXPECT_EQ(Screen::sleepTimeout(), -2);
    EXPECT_EQ(log().Count("OnApplicationFocus : False Sleep Time Out -2"), 1);
    engine::Application::RaiseQuit();
    EXPECT_EQ(log().Count("OnApplicationQuit :  Sleep Time Out -2"), 1);
}

TEST_F(ScreenSleepManagerTest, WithoutReleaseFlagPauseAndQuitOnlyLog) {
    Make(true, false);
    Step();
    engine::Application::RaisePause(true);
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    EXPECT_EQ(log().Count("OnApplicationPause : True Sleep Time Out -1"), 1);
    engine::Application::RaiseQuit();
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    EXPECT_EQ(log().Count("OnApplicationQuit :  Sleep Time Out -1"), 1);
}

TEST_F(ScreenSleepManagerTest, SecondCopyRemovesItselfAndChangesNothing) {
    Make();
    Step();
    // Neither -1 nor -2, so a write by the second copy would show.
    Screen::SetSleepTimeout(30);
    engine::Ref<engine::GameObject> second(Make()->gameObject());
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Screen::sleepTimeout(), 30);
}
