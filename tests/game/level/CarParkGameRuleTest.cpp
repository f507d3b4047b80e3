/*
 * Plays whole levels through the rule that runs them: start lights, clock and cups, winning,
 * failing, pausing and leaving. Tests build the scene, or start a level that is already under way,
 * then post the notifications that game objects would send and run time forward. Results are read
 * from the panels, the saved preferences, the log and the time scale. Win and fail are delayed, so
 * many checks look shortly before and shortly after the moment something is due. The finish
 * cancels a pending fail, but not a fail panel already open.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audiomanager/AudioManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GDEDataExtensions.h"
#include "game/flow/Loading.h"
#include "game/level/LevelFixture.h"
#include "game/objects/GoalTriggers.h"
#include "game/shell/Main.h"
#include "graph/Blackboard.h"
#include "notify/NotificationCenter.h"
#include "ui/time/TimeManager.h"

namespace {

using level_test::LevelFixture;

class CarParkGameRuleTest : public LevelFixture {
public:
    void Post(const char* name, const engine::Object* sender = nullptr) {
        // The rule itself is the default sender. Notifications whose handler reads data from the
        // sender, such as GoodChange, need the real object passed in.
        notify::NotificationCenter::DefaultCenter().PostNotification(sender ? sender : rule, name);
    }
    // The vehicle is created while the level starts, so this may be used only after the first
    // frame of a playable level.
    graph::Blackboard* Board() { return rule->player.Get()->GetComponent<graph::Blackboard>(); }
    std::shared_ptr<GDEUserDataData> User() { return Main::Sington()->GetUserData(); }
    // A missing key reads as -1, which sets "nothing saved" apart from a saved 0.
    int Saved(const std::string& key) { return engine::PlayerPrefs::GetInt(key, -1); }
    bool FailOpen() { return hud->fail.Get()->activeSelf(); }
    bool WinOpen() { return hud->win.Get()->activeSelf(); }
    void Frame() { Step(0.02f); }
};

TEST_F(CarParkGameRuleTest, SetUpBuildsTheLevelAndHandsOverControlAfterTheLights) {
    BuildScene();
    Step(0.02f);
    engine::GameObject* car = rule->player.Get();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->name(), "car1(Clone)");
    EXPECT_EQ(rig->target.Get(), car->transform());
    ASSERT_NE(rule->userCar.Get(), nullptr) << "bound to the built vehicle's controller";
    EXPECT_EQ(rule->userCar.Get()->gameObject(), car);
    EXPECT_EQ(rig->transform()->childCount(), 1) << "the map view rides under the rig";
    EXPECT_EQ(rig->transform()->GetChild(0)->localPosition(), engine::Vector3(0, 2, 30));
    EXPECT_FLOAT_EQ(rule->time, 60.0f) << "level 1's clock";
    EXPECT_EQ(rule->missionCount, 1);
    // The text shows the clock value at which the next cup falls: 30 for the third cup here, 20
    // once that is lost, and 00:00 when no cup is left.
    EXPECT_EQ(hud->needTimeText.Get()->text(), "00:30");
    EXPECT_TRUE(Shown("StartLight"));
    EXPECT_FALSE(rule->userCar.Get()->canControl);
    EXPECT_EQ(Saved("PlayLevel1"), 1) << "the counted start event";
    Step(0.02f);
    EXPECT_EQ(engine::GameObject::Find("CarStartPoint"), nullptr);

    // With the two frames above this makes 2.94 s, just short of the lights' 3 s; the next tenth
    // of a second goes past it.
    Run(2.9f);
    EXPECT_TRUE(rule->isPause);
    EXPECT_FLOAT_EQ(rule->time, 60.0f) << "the clock waits for the lights";
    Run(0.1f);
    EXPECT_FALSE(rule->isPause);
    EXPECT_TRUE(rule->userCar.Get()->canControl);
    EXPECT_TRUE(Hidden("StartLight"));
    Run(1.0f);
    // The tolerance leaves room for about one frame between the end of the lights and the start of
    // this second.
    EXPECT_NEAR(rule->time, 59.0f, 0.03f);
    EXPECT_FLOAT_EQ(hud->gasBar.Get()->fillAmount(), 0.5f) << "Gas 10 of MaxGas 20";
}

TEST_F(CarParkGameRuleTest, CupsFallInOrderAndSeveralInOneFrame) {
    StartLevel();
    // 25 lies between the limits 30 and 20, so exactly one cup falls and the index goes from 3 to
    // 2.
    rule->time = 25.0f;  // below g3st 30
    Step(0.02f);
    EXPECT_EQ(rule->nowcupindex, 2);
    EXPECT_TRUE(Hidden("Cup1"));
    EXPECT_FALSE(Hidden("Cup2"));
    EXPECT_EQ(hud->needTimeText.Get()->text(), "00:20");
    rule->nowcupindex = 3;
    // Puts back both the count and the shown state of the cups, so that the second half starts
    // from three cups again.
    for (const char* cup : {"Cup1", "Cup2", "Cup3"}) Tween(cup)->isHide = false;
    rule->time = 5.0f;  // below g1st 9: all three at once
    Step(0.02f);
    EXPECT_EQ(rule->nowcupindex, 0);
    for (const char* cup : {"Cup1", "Cup2", "Cup3"}) EXPECT_TRUE(Hidden(cup)) << cup;
    EXPECT_EQ(hud->needTimeText.Get()->text(), "00:00");
}

// Level 1: g3st 30, g2st 20, g1st 9, money a new star, exmoney a
// picked-up star, 500 coins to start with.
constexpr int kNewStarCoins = 200;
// Paid per star picked up on the way, whether or not the rating improves; the coins for a new star
// are paid only for stars beyond the saved rating.
constexpr int kPickedStarCoins = 30;

// The first three fields set the scene; stars and moneyAfter are what the win must produce from
// them.
struct WinCase {
    float clockAtFinish;
    int savedStarsBefore;
    int pickedStars;
    int stars;
    int moneyAfter;
};

class CarParkGameRuleWinTest : public CarParkGameRuleTest,
                               public testing::WithParamInterface<WinCase> {};

TEST_P(CarParkGameRuleWinTest, WinRatesPaysSavesAndUnlocks) {
    const WinCase& c = GetParam();
    // Saved before the scene is built, so the level starts with an earlier result to beat.
    engine::PlayerPrefs::SetInt("level1_nowStars", c.savedStarsBefore);
    BuildScene();
    rule->rateUsOverButton = Tween("winOverButtons")->gameObject();
    Run(3.1f);
    for (int i = 0; i < c.pickedStars; ++i) Post("EatStar");
    // The rating is worked out from the clock at the finish, so the value has to be in place
    // before MissionComplete is posted.
    rule->time = c.clockAtFinish;
    rule->nowcupindex = 0;  // cups are not under test here
    Post("MissionComplete");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // Run counts real seconds, so the halved time scale does not stretch this wait: 1.98 s is one
    // frame short of the panel and the next 0.04 s passes it.
    Run(1.98f);
    EXPECT_FALSE(WinOpen()) << "2 s of unscaled time first";
    Run(0.04f);
    ASSERT_TRUE(WinOpen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // A worse result does not overwrite a better one saved earlier.
    EXPECT_EQ(Saved("level1_nowStars"), std::max(c.stars, c.savedStarsBefore));
    EXPECT_EQ(Saved("level2_isunlcok"), 1);
    // Only the improvement is paid at the full rate: with 2 stars saved and 2 reached, one
    // picked-up star takes 500 to 530.
    EXPECT_EQ(User()->money(), c.moneyAfter);
    EXPECT_TRUE(log().Contains("Level 1 won: " + std::to_string(c.stars) + " cups"));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Shown("Star" + std::to_string(i)), i <= c.stars) << i;
    EXPECT_TRUE(Hidden("winOverButtons")) << "until the rate-me step";
    // Seconds since the panel opened: star sounds at 1.0 and 1.5 (and 2.0),
    // the figures at 1.0 + 0.3 a star, the rate-me step half a second later.
    // Each is looked at three frames before and three frames after.
    const float panelDelay = 1.0f + 0.3f * static_cast<float>(c.stars);
    // One thing due at a given time after the panel opened, with a check that can be asked both
    // before and after.
    struct Moment {
        float at;
        std::function<bool()> happened;
        std::string what;
    };
    std::vector<Moment> moments = {
        {panelDelay, [this] { return Shown("winOver"); }, "winOver"},
        {panelDelay + 0.5f,
         [] { return !engine::PlayerPrefs::GetString("Rateme_nowLevel").empty(); }, "rate-me"},
    };
    for (int i = 1; i <= c.stars; ++i) {
        // Captured by value in the check below, because the check is run after this loop pass has
        // ended.
        const std::string sound = "level_star" + std::to_string(i);
        moments.push_back(
            {1.0f + 0.5f * static_cast<float>(i - 1),
             [sound] { return audiomanager::AudioManager::IsSoundGroupPlaying(sound); }, sound});
    }
    // The list is built by kind, not by time, and the loop below goes through it once while the
    // clock runs. With one star the order becomes sound at 1.0, figures at 1.3, rate-me step at
    // 1.8.
    std::sort(moments.begin(), moments.end(),
              [](const Moment& x, const Moment& y) { return x.at < y.at; });
    // The panel opened at 2 s, in the middle of the last 0.04 s run, so 0.02 s of its time is
    // already gone. The first wait for something due at 1.0 is therefore 0.92 s.
    float elapsed = 0.02f;
    for (const Moment& m : moments) {
        Run(m.at - 0.06f - elapsed);
        EXPECT_FALSE(m.happened()) << m.what << " before " << m.at;
        // Goes from 0.06 s before the due time to 0.06 s after it, six frames in all.
        Run(0.12f);
        elapsed = m.at + 0.06f;
        EXPECT_TRUE(m.happened()) << m.what << " by " << m.at;
    }
    EXPECT_EQ(hud->timeBonus.Get()->text(), std::to_string(kPickedStarCoins * c.pickedStars));
    EXPECT_NE(engine::PlayerPrefs::GetString("Rateme_nowLevel"), "")
        << "the level went to the rate-me step";
    EXPECT_TRUE(Shown("winOverButtons"));
}

// A cup needs a clock strictly above its limit. At 50 all three are kept and pay 500 + 600 = 1100;
// at 25 two are kept, and with two picked-up stars the sum is 500 + 400 + 60 = 960.
INSTANTIATE_TEST_SUITE_P(Table, CarParkGameRuleWinTest,
                         testing::Values(WinCase{50.0f, 0, 0, 3, 500 + 3 * kNewStarCoins},
                                         WinCase{25.0f, 0, 2, 2,
                                                 500 + 2 * kNewStarCoins + 2 * kPickedStarCoins},
                                         // exactly g2st: one star
                                         WinCase{20.0f, 0, 0, 1, 500 + kNewStarCoins},
                                         // no improvement: only the picked-up star pays
                                         WinCase{25.0f, 2, 1, 2, 500 + kPickedStarCoins},
                                         // no cup, still unlocks
                                         WinCase{5.0f, 0, 0, 0, 500}));

TEST_F(CarParkGameRuleTest, RewardVideoPaysTheTimeBonusAndDoublesTheFigure) {
    StartLevel();
    Post("EatStar");
    Post("EatStar");
    rule->time = 50.0f;
    Post("MissionComplete");
    Run(2.1f);
    // Read after the win has paid, so the difference below is the video's share alone.
    const int afterWin = User()->money();
    auto* button = engine::GameObject::Create("RewardButton");
    rule->SuccessGetAdditionRewoard(button);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(User()->money(), afterWin + 2 * kPickedStarCoins);
    // Two picked-up stars are worth 60. The win has paid that once and the video pays it again, so
    // the figure shows 120, while the line beside it shows the added 60.
    EXPECT_EQ(hud->timeBonus.Get()->text(), std::to_string(2 * 2 * kPickedStarCoins));
    EXPECT_EQ(hud->timeInfo2.Get()->text(), "x" + std::to_string(2 * kPickedStarCoins));
}

TEST_F(CarParkGameRuleTest, GoodsCountEntriesUpAndExitsDown) {
    StartLevel();
    auto* area = engine::GameObject::Create("Cargo")->AddComponent<GoodTriger>();
    Post("GoodAdd");
    Post("GoodAdd");
    // The rule reads lastChange from the sender, so it has to be set before each post. Two entries
    // and one exit give 1 + 1 - 1 = 1, out of the two goods announced by GoodAdd.
    area->lastChange = 1;
    Post("GoodChange", area);
    Post("GoodChange", area);
    area->lastChange = -1;
    Post("GoodChange", area);
    EXPECT_EQ(rule->nowGoods, 1);
    EXPECT_EQ(hud->goodText.Get()->text(), "1/2");
    Post("BusPeopleGoInOver");
    EXPECT_EQ(hud->goodText.Get()->text(), "2/2");
    Post("EatStar");
    // Picking up a star reuses the same text for the number of stars, replacing the goods count.
    EXPECT_EQ(hud->goodText.Get()->text(), " 1");
    Post("ParkComplete");
    EXPECT_FALSE(rule->userCar.Get()->canControl);
    // The end of boarding both counts toward the goods and gives back the control that
    // ParkComplete took away.
    Post("BusPeopleGoInOver");
    EXPECT_TRUE(rule->userCar.Get()->canControl);
}

TEST_F(CarParkGameRuleTest, HurtShowsTheHealthLeft) {
    StartLevel();
    // One point left fills a third of the bar, so full health is 3.
    Board()->SetFloat("Hp", 1.0f);
    Post("CarGetHurt");
    EXPECT_NEAR(hud->hpBar.Get()->fillAmount(), 1.0f / 3.0f, 1e-6f);
    EXPECT_TRUE(Shown("HpEffect"));
}

// Every way to fail: what starts it, how long until the panel, what it says.
struct FailCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and receive
    // the running test as their argument.
    void (*trigger)(CarParkGameRuleTest&);
    float panelAfter;  // real seconds
    const char* reason;
};

// The first case sets the clock to 0.01 s, which runs out in the next frame of 0.02 s; one more
// second makes 1.02 s.
const FailCase kFailCases[] = {
    {"TimeOut", [](CarParkGameRuleTest& t) { t.rule->time = 0.01f; }, 1.02f, "OUT OF TIME"},
    {"OutOfFuel",
     [](CarParkGameRuleTest& t) {
         // OutOfFuel and Crashed post the same notification. The reason shown depends on the
         // blackboard: fuel below zero here, no health left in the next case.
         t.Board()->SetFloat("Gas", -0.1f);
         t.Post("GameFail");
     },
     2.0f, "OUT OF FUEL"},
    {"Crashed",
     [](CarParkGameRuleTest& t) {
         t.Board()->SetFloat("Hp", 0.0f);
         t.Post("GameFail");
     },
     2.0f, "CRASHED"},
    // 1.5 s at time scale 0.5, then 2 s unscaled.
    {"OutOfTheArea", [](CarParkGameRuleTest& t) { t.Post("OutSide"); }, 5.0f, "OUT OF AREA"},
    {"GoodsLost", [](CarParkGameRuleTest& t) { t.rule->ShowGoodLoseOver(); }, 2.0f, "GOODS LOST"},
};

class CarParkGameRuleFailTest : public CarParkGameRuleTest,
                                public testing::WithParamInterface<FailCase> {};

TEST_P(CarParkGameRuleFailTest, OpensThePanelWithItsReason) {
    const FailCase& c = GetParam();
    StartLevel();
    c.trigger(*this);
    // Stops three frames before the panel is due; the following 0.1 s ends two frames after.
    Run(c.panelAfter - 0.06f);
    EXPECT_FALSE(FailOpen());
    Run(0.1f);
    ASSERT_TRUE(FailOpen());
    EXPECT_EQ(hud->gameOverResons.Get()->text(), c.reason);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // The reason is logged once, so the fail has not been run a second time.
    EXPECT_EQ(log().Count(std::string("Level 1 failed: ") + c.reason), 1);
    EXPECT_TRUE(Shown("Fail"));
    EXPECT_EQ(Saved("level1_nowStars"), -1) << "a fail saves nothing";
}

// The names in the table become the test names, so a failing path can be recognised without
// counting entries.
INSTANTIATE_TEST_SUITE_P(Paths, CarParkGameRuleFailTest, testing::ValuesIn(kFailCases),
                         [](const testing::TestParamInfo<FailCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(CarParkGameRuleTest, OutSideTipsTheVehicleAndSlowsTime) {
    StartLevel();
    Post("OutSide");
    EXPECT_FALSE(rule->userCar.Get()->canControl);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // The centre of mass is raised 5 units above the vehicle, which makes it top-heavy enough to
    // tip over.
    EXPECT_EQ(rule->player.Get()->GetComponent<engine::Rigidbody>()->centerOfMass(),
              engine::Vector3(0, 5, 0));
    // The 1.5 s before the message run in slowed time and take 3 s at half speed.
    Run(3.1f);
    EXPECT_EQ(hud->infoText.Get()->text(), "Your vehicle crashed!");
    // A second border while failing schedules nothing more.
    Post("OutSide");
    // 5.2 s have passed since the first border, beyond the 5 s the panel needs, so the fail has
    // been logged by now.
    Run(2.1f);
    EXPECT_EQ(log().Count("Level 1 failed: OUT OF AREA"), 1);
}

// The finish wins over every fail still on its way; the fail panel, once
// open, wins over the finish.
struct PendingFailCase {
    const char* name;
    // Must leave a fail under way but its panel still closed, as the test asserts before it posts
    // the finish.
    void (*beforeFinish)(CarParkGameRuleTest&);
};

const PendingFailCase kPendingFails[] = {
    {"GraphFail", [](CarParkGameRuleTest& t) { t.Post("GameFail"); }},
    {"TimeOut",
     [](CarParkGameRuleTest& t) {
         t.rule->time = 0.01f;
         // The clock is only looked at in a frame, so one has to pass for the fail to start before
         // the finish arrives.
         t.Frame();
     }},
    {"Border", [](CarParkGameRuleTest& t) { t.Post("OutSide"); }},
    {"GoodsLost", [](CarParkGameRuleTest& t) { t.rule->ShowGoodLoseOver(); }},
};

class CarParkGameRuleFinishTest : public CarParkGameRuleTest,
                                  public testing::WithParamInterface<PendingFailCase> {};

TEST_P(CarParkGameRuleFinishTest, FinishCancelsTheFailOnItsWay) {
    StartLevel();
    GetParam().beforeFinish(*this);
    ASSERT_TRUE(rule->isFail);
    Post("MissionComplete");
    Post("MissionComplete");  // a second collider at the finish
    rule->time = -1.0f;       // the stopped clock may not re-arm the fail
    // Longer than the slowest fail, which takes 5 s, so a fail that was not cancelled would have
    // opened its panel by now.
    Run(8.0f);
    EXPECT_FALSE(rule->isFail);
    EXPECT_TRUE(WinOpen());
    EXPECT_FALSE(FailOpen());
    EXPECT_FALSE(log().Contains("failed:"));
    // ShowWinUI logs this line when it is called again. Its absence shows that the second finish
    // was dropped earlier.
    EXPECT_FALSE(log().Contains("ingore multi showwinui"));
    // With the clock set to -1, below all three limits, the level is still won but without a cup.
    EXPECT_TRUE(log().Contains("Level 1 won: 0 cups"));
}

INSTANTIATE_TEST_SUITE_P(Fails, CarParkGameRuleFinishTest, testing::ValuesIn(kPendingFails),
                         [](const testing::TestParamInfo<PendingFailCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(CarParkGameRuleTest, AnOpenFailPanelIgnoresTheFinish) {
    StartLevel();
    Post("GameFail");
    // Just past the 2 s a GameFail takes, so the panel is open when the finish is posted. The 3 s
    // run afterwards exceed the 2 s a win would need.
    Run(2.1f);
    ASSERT_TRUE(FailOpen());
    Post("MissionComplete");
    Run(3.0f);
    EXPECT_FALSE(WinOpen());
    EXPECT_EQ(Saved("level2_isunlcok"), -1);
}

TEST_F(CarParkGameRuleTest, ShowWinUIRunsOnce) {
    StartLevel();
    rule->ShowWinUI();
    // The first call has already paid, so an equal amount later means that the second call paid
    // nothing.
    const int money = User()->money();
    rule->ShowWinUI();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "ingore multi showwinui "));
    EXPECT_EQ(User()->money(), money);
}

TEST_F(CarParkGameRuleTest, ExitsGoThroughTheLoadingScene) {
    struct Case {
        void (*press)(CarParkGameRule&);
        const char* target;
        int nowlevelAfter;
    };
    StartLevel();
    // Time stands still, as it does behind an open panel. The exits have to set it running again,
    // which is checked after the loop.
    TimeManager::SetScale(0.0f);
    // The last level of a map leads to the map selection, the last of all to
    // the title; both leave the level as it was.
    const Case cases[] = {
        {[](CarParkGameRule& r) { r.OnMenu(); }, "Cover", 1},
        {[](CarParkGameRule& r) { r.OnLevelSelect(); }, "Garage", 1},
        {[](CarParkGameRule& r) { r.OnReset(); }, nullptr, 1},  // the scene now loaded
        {[](CarParkGameRule& r) { r.OnNextLevel(); }, "Garage", 2},
    };
    for (const Case& c : cases) {
        // Overwritten before each press, so a target left by the previous case cannot pass for
        // this one's.
        Loading::loadName = "unset";
        c.press(*rule);
        EXPECT_EQ(Loading::loadName,
                  c.target ? c.target : engine::SceneManager::GetActiveScene().name());
        EXPECT_EQ(User()->nowlevel(), c.nowlevelAfter);
    }
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_EQ(Saved("UserData_nowlevel"), 2);
    // Level 10 ends a map and level 40 ends the game, so in neither case is there a next level to
    // step on to within the garage flow.
    User()->set_nowlevel(10);
    rule->OnNextLevel();
    EXPECT_EQ(Loading::loadName, "SceneSelect");
    EXPECT_EQ(User()->nowlevel(), 10);
    User()->set_nowlevel(40);
    rule->OnNextLevel();
    EXPECT_EQ(Loading::loadName, "Cover");
    EXPECT_EQ(User()->nowlevel(), 40);
}

TEST_F(CarParkGameRuleTest, PauseFreezesTheClockAndTheCameraButtonWaitsForControl) {
    StartLevel();
    rule->ShowPause();
    const float clock = rule->time;
    Run(1.0f);
    EXPECT_FLOAT_EQ(rule->time, clock);
    EXPECT_TRUE(hud->pause.Get()->activeSelf());
    // Time runs again at once, but the panel takes a moment to close, so it is checked only after
    // 1.1 s.
    rule->HidePause();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Run(1.1f);
    EXPECT_FALSE(hud->pause.Get()->activeSelf());

    rule->CameraNextChange();
    rule->CameraNextChange();
    EXPECT_EQ(rule->nowCameraIndex, 0) << "two cameras: round and back";
    // Goes to camera 1 first. After ParkComplete the player has no control and a further press
    // must leave the index there.
    rule->CameraNextChange();
    Post("ParkComplete");
    rule->CameraNextChange();
    EXPECT_EQ(rule->nowCameraIndex, 1) << "not while the vehicle is out of the player's hands";
}

// A level that cannot be played sends the player back and saves nothing.
struct UnplayableCase {
    const char* name;
    int nowlevel;
    const char* nowcar;
    const char* logged;
};

const UnplayableCase kUnplayable[] = {
    // Every level of the game data has its layout, so the level past the last one stands in.
    {"NoLayout", 41, "car1", "no level record for level 41"},
    {"NoVehicle", 1, "nosuchcar", "no vehicle template \"Bus/nosuchcar\""},
    {"BrokenGraph", 1, "badgraph", "the graph of \"Bus/badgraph\" fails its check"},
};

class CarParkGameRuleUnplayableTest : public CarParkGameRuleTest,
                                      public testing::WithParamInterface<UnplayableCase> {};

TEST_P(CarParkGameRuleUnplayableTest, GoesBackToTheGarage) {
    const UnplayableCase& c = GetParam();
    User()->set_nowlevel(c.nowlevel);
    User()->set_nowcar(c.nowcar);
    // Emptied so that "Garage" can only have been written by this run.
    Loading::loadName.clear();
    BuildScene();
    rule->time = 0.0f;  // a clock that would fail at once if it ran
    // Shorter than the fade, so the level scene is still loaded and the rule can be asked about
    // its state.
    Run(0.3f);          // the fade to the loading scene takes 0.5 s
    EXPECT_TRUE(rule->abandoned());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, c.logged)) << c.name;
    EXPECT_EQ(Loading::loadName, "Garage");
    EXPECT_FALSE(rule->isFail);
    // The start event is counted only for a level that really starts, so its key must still be
    // missing.
    EXPECT_EQ(Saved("PlayLevel" + std::to_string(c.nowlevel)), -1) << "nothing counted or saved";
}

INSTANTIATE_TEST_SUITE_P(Inputs, CarParkGameRuleUnplayableTest, testing::ValuesIn(kUnplayable),
                         [](const testing::TestParamInfo<UnplayableCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
