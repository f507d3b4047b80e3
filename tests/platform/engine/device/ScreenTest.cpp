#include "engine/device/Screen.h"

#include <gtest/gtest.h>

#include "platform/engine/device/DeviceTestFixture.h"

namespace engine {
namespace {

using ScreenTest = enginetest::DeviceTest;

TEST_F(ScreenTest, DefaultsAreALandscapePhoneThatFollowsTheSystemSleepSetting) {
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    EXPECT_EQ(SleepTimeout::NeverSleep, -1);
    EXPECT_EQ(SleepTimeout::SystemSetting, -2);
}

TEST_F(ScreenTest, FixedOrientationTurnsTheScreenAndItsSize) {
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::width(), 1280);
    Screen::SetOrientation(ScreenOrientation::Unknown);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);

    Screen::SetSupportsPortraitUpsideDown(false);
    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    Screen::SetSupportsPortraitUpsideDown(true);
    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::PortraitUpsideDown);
}

TEST_F(ScreenTest, AutoRotationFollowsTheDeviceAmongPermittedOrientations) {
    Screen::SetAutorotateToPortrait(false);
    Screen::SetAutorotateToLandscapeLeft(true);
    Screen::SetAutorotateToLandscapeRight(true);
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(Screen::requestedOrientation(), ScreenOrientation::AutoRotation);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);

    Screen::SetDeviceOrientation(DeviceOrientation::Portrait);  // not permitted
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    Screen::SetDeviceOrientation(DeviceOrientation::FaceUp);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);

    Screen::SetDeviceOrientation(DeviceOrientation::Portrait);
    Screen::SetAutorotateToPortrait(true);  // permission arrives while held upright
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_LT(Screen::width(), Screen::height());

    // A fixed request stops the following.
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Screen::SetDeviceOrientation(DeviceOrientation::Portrait);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(ScreenTest, InvalidResolutionIsRefused) {
    Screen::SetResolution(0, 720);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_TRUE(log.Contains(LogType::Error, "0x720"));
}

}  // namespace
}  // namespace engine
