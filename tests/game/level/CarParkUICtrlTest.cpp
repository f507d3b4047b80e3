/*
 * Exercises the level HUD and the level-one tip in worlds set up in code. HUD tests write a
 * preference or a field of the rule, advance the world or call the HUD, then read active flags and
 * text. BuildScene leaves the first frame to the test, while StartLevel also runs through the
 * start lights. Tip tests skip the scene, call the trigger by hand and take their taps from a
 * scripted input, so their frame times have to match the script.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/CtrlChoose.h"
#include "game/level/LevelFixture.h"
#include "game/level/Tip.h"
#include "game/shell/Main.h"
#include "ui/time/TimeManager.h"

namespace {

using level_test::LevelFixture;

TEST(CarParkUICtrlTimeTextTest, MinutesAndSecondsTruncatedWithTwoDigits) {
    // Fractions are dropped, not rounded: 75.9 gives 75 whole seconds, so 01:15, and 3599.5 stays
    // at 59:59. Just below zero prints no minus sign.
    const std::pair<float, const char*> cases[] = {
        {75.9f, "01:15"}, {0.0f, "00:00"},   {-0.4f, "00:00"},
        {9.99f, "00:09"}, {600.0f, "10:00"}, {3599.5f, "59:59"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CarParkUICtrl::TimeText(seconds), text) << seconds;
}

class CarParkUICtrlTest : public LevelFixture {
public:
    // Index of the active layout, or -1 when none is. A second active one fails the expectation
    // but does not stop the loop, so the last index found is returned.
    int ActiveLayout() {
        int active = -1;
        for (size_t i = 0; i < hud->ctrls.size(); ++i)
            if (hud->ctrls[i].Get()->activeSelf()) {
                EXPECT_EQ(active, -1) << "one layout at a time";
                active = static_cast<int>(i);
            }
        return active;
    }
};

TEST_F(CarParkUICtrlTest, ShowsTheStoredLayoutAndTheFirstForOneItLacks) {
    // Stored value, then shown index; with three layouts in the fixture, 3 is the first value past
    // the end.
    const std::pair<int, int> cases[] = {{0, 0}, {2, 2}, {3, 0}, {-1, 0}, {99, 0}};
    BuildScene();
    Step(0.02f);
    for (const auto& [stored, shown] : cases) {
        engine::PlayerPrefs::SetInt("CtrlType", stored);
        hud->FreashCtrl();
        EXPECT_EQ(ActiveLayout(), shown) << stored;
    }
}

TEST_F(CarParkUICtrlTest, AChoiceOnThePausePanelTakesEffectOnResume) {
    StartLevel();
    auto* panel = engine::GameObject::Create("CtrlChoose");
    auto* chooser = panel->AddComponent<CtrlChoose>();
    for (const char* name : {"Yes1", "Yes2", "Yes3"})
        chooser->yess.push_back(engine::GameObject::Create(name));
    rule->ShowPause();
    Step(0.02f);
    EXPECT_TRUE(chooser->yess[0].Get()->activeSelf());
    chooser->Choose3();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CtrlType"), 2) << "stored at once";
    EXPECT_FALSE(chooser->yess[0].Get()->activeSelf());
    EXPECT_TRUE(chooser->yess[2].Get()->activeSelf());
    EXPECT_EQ(ActiveLayout(), 0) << "the running layout stays while paused";
    rule->HidePause();
    // No frame runs between resuming and this check, so HidePause itself has to apply the stored
    // choice.
    EXPECT_EQ(ActiveLayout(), 2);
}

TEST_F(CarParkUICtrlTest, FailPanelOpensOnceWithTheBuiltInReasonWhenTheRuleHasNone) {
    StartLevel();
    rule->player.Get()->SetActive(false);
    hud->OpenFail();
    EXPECT_TRUE(hud->fail.Get()->activeSelf());
    EXPECT_EQ(hud->gameOverResons.Get()->text(), "CRASHED");
    rule->player.Get()->SetActive(true);
    // Emptied so that a second opening would show itself by writing a reason again.
    hud->gameOverResons.Get()->SetText("");
    hud->OpenFail();
    EXPECT_EQ(hud->gameOverResons.Get()->text(), "") << "once only";
}

TEST_F(CarParkUICtrlTest, ClockTextFollowsTheRuleAndTheMaskGoesAfterHalfASecond) {
    // StartLevel would run 3.1 seconds before the mask could be attached.
    BuildScene();
    auto* mask = engine::GameObject::Create("BlackMask");
    hud->blackmask = mask;
    engine::Ref<engine::GameObject> maskRef(mask);
    Step(0.02f);
    rule->time = 75.9f;
    Step(0.02f);
    EXPECT_EQ(hud->gameTimeText.Get()->text(), "Time:01:15");
    Run(0.5f);
    EXPECT_FALSE(maskRef);
}

class TipTest : public LevelFixture {
public:
    void SetUp() override {
        LevelFixture::SetUp();
        // Taps half a second and a second and a half into the run.
        engine::InputSystem::Install(world()).SetBackend(engine::ScriptedInputBackend::FromText(
            "{\"t\": 0.5, \"press\": \"Mouse0\"}\n{\"t\": 1.5, \"press\": \"Mouse0\"}\n"));
    }
};

TEST_F(TipTest, OnLevelOneTheTipFreezesTheGameUntilATapAfterOneSecond) {
    auto* zone = engine::GameObject::Create("TipZone");
    zone->AddComponent<TipTrigrt>()->tip = "Tips/Tip1";
    auto* car = engine::GameObject::Create("Car")->AddComponent<engine::BoxCollider>();
    Step(0.02f);
    zone->GetComponent<TipTrigrt>()->OnTriggerEnter(car);
    Step(0.02f);
    Tip* tip = engine::Object::FindObjectOfType<Tip>();
    ASSERT_NE(tip, nullptr);
    engine::Ref<Tip> tipRef(tip);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // With the two steps above this reaches about 0.64 s, past the tap at 0.5, when the tip was
    // not yet a second old. Steps count real time, so the zero time scale does not hold them up.
    Run(0.6f);
    EXPECT_TRUE(tipRef) << "a tap within the first second does not close it";
    // Now at about 1.64 s, past the tap at 1.5.
    Run(1.0f);
    EXPECT_FALSE(tipRef);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(TipTest, OtherLevelsShowNoTip) {
    Main::Sington()->GetUserData()->set_nowlevel(2);
    auto* zone = engine::GameObject::Create("TipZone");
    zone->AddComponent<TipTrigrt>()->tip = "Tips/Tip1";
    auto* car = engine::GameObject::Create("Car")->AddComponent<engine::BoxCollider>();
    Step(0.02f);
    zone->GetComponent<TipTrigrt>()->OnTriggerEnter(car);
    Step(0.02f);
    EXPECT_EQ(engine::Object::FindObjectOfType<Tip>(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
