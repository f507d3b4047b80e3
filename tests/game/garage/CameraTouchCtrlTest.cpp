/*
 * Checks the garage camera rig's turning speeds, pitch limits, self-turning and reset. Most tests
 * call the rig's own Step with a drag and a frame time, so no touch input is needed; the target
 * angle and the shown angle that follows it are checked separately.
 */
#include "game/garage/CameraTouchCtrl.h"

#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"
#include "support/SystemFixture.h"

namespace {

class CameraTouchCtrlTest : public testing_support::SystemFixture {
protected:
    // The resolution is global, so it is put back for the tests that follow.
    void TearDown() override { engine::Screen::SetResolution(1280, 720); }
    CameraTouchCtrl* MakeRig(float startPitch = -20.0f, bool autoTurn = true) {
        auto* rig = engine::GameObject::Create("Rig")->AddComponent<CameraTouchCtrl>();
        // Set before the first frame, so that Start already sees them.
        rig->angle = engine::Vector3(startPitch, 0, 0);
        rig->useAutoRota = autoTurn;
        Step();  // Start
        return rig;
    }
};

TEST_F(CameraTouchCtrlTest, SpeedsFollowTheScreenSize) {
    struct Case {
        int w, h;
        float x, y;
    };
    // Speed is inversely proportional to size: 30 * 1280 and 60 * 640 are both 38400, 20 * 800 and
    // 40 * 400 both 16000.
    for (Case c : {Case{1280, 800, 30, 20}, Case{640, 400, 60, 40}, Case{2560, 1600, 15, 10}}) {
        engine::Screen::SetResolution(c.w, c.h);
        CameraTouchCtrl* rig = MakeRig();
        EXPECT_FLOAT_EQ(rig->speed_X, c.x) << c.w;
        EXPECT_FLOAT_EQ(rig->speed_Y, c.y) << c.w;
    }
}

TEST_F(CameraTouchCtrlTest, PitchStaysWithinItsLimitsAndTheShownPitchEasesThere) {
    engine::Screen::SetResolution(1280, 800);
    CameraTouchCtrl* rig = MakeRig(-20.0f, false);
    for (int i = 0; i < 300; ++i) rig->Step(0, 50, 1.0f / 60);
    EXPECT_FLOAT_EQ(rig->angle.x, 0.0f);
    EXPECT_NEAR(rig->nowAngle.x, 0.0f, 0.01f);
    for (int i = 0; i < 600; ++i) rig->Step(0, -50, 1.0f / 60);
    EXPECT_FLOAT_EQ(rig->angle.x, -70.0f);
    EXPECT_NEAR(rig->nowAngle.x, -70.0f, 0.01f);
    // Euler angles read back from the transform lie in 0 to 360, so -70 appears as 290.
    EXPECT_NEAR(rig->transform()->eulerAngles().x, 360.0f - 70.0f, 0.05f);
}

TEST_F(CameraTouchCtrlTest, TurnsByItselfAndResetDropsOnlyWholeTurns) {
    CameraTouchCtrl* rig = MakeRig();
    const float start = rig->angle.y;
    for (int i = 0; i < 600; ++i) rig->Step(0, 0, 1.0f / 60);
    // 600 frames are 10 s, which at -3 degrees a second makes -30.
    EXPECT_NEAR(rig->angle.y - start, -30.0f, 1e-3f);

    // Two whole turns are dropped, -1000 + 720 = -280, so the view does not jump, while the target
    // returns to yaw 0 and the starting pitch.
    rig->nowAngle.y = -1000.0f;
    notify::NotificationCenter::DefaultCenter().PostNotification(rig, notify::names::ResetCamera);
    EXPECT_FLOAT_EQ(rig->nowAngle.y, -280.0f);
    EXPECT_FLOAT_EQ(rig->angle.y, 0.0f);
    EXPECT_FLOAT_EQ(rig->angle.x, -20.0f);
}

}  // namespace
