// The video buttons without their own cooldown display: the shop panel's
// three faces and its paid coins, the two-state button, the button without
// a wait, and the skip-level offers.

#include <chrono>
#include <thread>

#include "SdkFixture.h"
#include "engine/core/GameObject.h"
#include "engine/device/CalendarClock.h"
#include "engine/device/DateTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/flow/Loading.h"
#include "game/shell/Main.h"
#include "sdk/analytics/FirebaseSington.h"
#include "sdk/demo/SceneLoading.h"
#include "sdk/hub/SDKManager.h"
#include "sdk/rewards/RewardCooldown.h"
#include "sdk/rewards/RewardWatchAdButton.h"
#include "sdk/rewards/ShopWacthAd.h"
#include "sdk/rewards/SkipLevelButton.h"
#include "sdk/rewards/WatchADsGetRewardNoWait.h"
#include "sdk/rewards/WatchADsToSkipLevel.h"
#include "sdk/rewards/WatchAdButtonWithTwoStates.h"
#include "sdk/rewards/WatchAdGetReward.h"
#include "engine/scene/SceneManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/tween/UITween.h"

namespace sdk_test {
namespace {

using engine::PlayerPrefs;

// Drives the rewarded-video buttons through the SDK hub on hand-stepped frames and checks which
// face is shown and what the player is paid. The fixture pins the calendar and creates the hub
// before a test body runs; LoadVideo then makes a video ready and WatchToTheEnd plays it to a
// chosen target. Tests reach results through PlayerPrefs, the user record and objects found by
// name, so a test that builds the same objects twice must remove the old ones first. The last
// tests load real scenes instead and check that the placed buttons reach their payers.
class RewardPanelsTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // Fixed before the hub exists, so cooldown ends are measured from a known noon and do not
        // drift with the wall clock while a test runs.
        engine::CalendarClock::Get()->SetFixed(
            engine::DateTime::Utc(2026, 6, 1, 12).unixMilliseconds);
        // Called for its effect alone: the hub is created on first use, and the panels made later
        // depend on it.
        SDKManager::Instance();
    }
    // Steps 5 x 0.25 s = 1.25 s, long enough for the next video to load. ASSERT_TRUE inside a
    // helper returns only from the helper, so after a failure here the calling test still goes on.
    void LoadVideo() {
        Step(0.25f, 5);
        ASSERT_TRUE(SDKManager::Instance()->IsRewardAdReady());
    }
    // Plays the ready video to its end: 3 s on screen, paid before the close.
    void WatchToTheEnd(SDKComponent* target) {
        // The 13 steps of 0.25 s make 3.25 s, one step beyond the 3 s on screen, so the payment
        // falls inside the stepped time.
        SDKManager::Instance()->WatchRewardAd(target);
        Step(0.25f, 13);
    }
    int Money() { return Main::Sington()->GetUserData()->money(); }
    // Takes seconds from the cooldown's own clock: 300 sets an end five minutes away, 61 one that
    // shows as 2 minutes.
    static void RewardCooldownEnd(double ahead) {
        RewardCooldown::WriteEnd("", RewardCooldown::Clock() + ahead);
    }
};

// Builds the shop panel by hand from loose objects; the panel as placed in its scene is tested
// with the base fixture further down.
class ShopWacthAdTest : public RewardPanelsTest {
protected:
    ShopWacthAd* MakeShop() {
        // The panel is handed no reference to its faces, so they are made before it, with the
        // panel's own constants as both object name and tweenName. A different name would leave
        // the panel without that face.
        for (const char* face :
             {ShopWacthAd::kWatchAd, ShopWacthAd::kNoAdToWatch, ShopWacthAd::kWait}) {
            auto* t = engine::GameObject::Create(face)->AddComponent<UITween>();
            t->tweenName = face;
            t->tweenType = UITween::UITweenType::uiScale;
            t->showTargetScale = engine::Vector3::one;
            t->hideScale = engine::Vector3::zero;
        }
        engine::GameObject* go = engine::GameObject::Create("ShopFree");
        auto* shop = go->AddComponent<ShopWacthAd>();
        // Bound after AddComponent but before the first step, since a panel that is updated
        // without its text stays idle.
        shop->text = engine::Ref<engine::Text>(
            engine::GameObject::Create("Minutes")->AddComponent<engine::Text>());
        Step();
        return shop;
    }
    // Joins the names of the shown faces in a fixed order. Two faces up at once would give
    // "WatchAd+NoAdToWatch" and none an empty string, so comparing with a single name also proves
    // that the others are hidden. The faces must already exist, as the result of Find is used
    // directly.
    static std::string Faces() {
        std::string shown;
        for (const char* face :
             {ShopWacthAd::kWatchAd, ShopWacthAd::kNoAdToWatch, ShopWacthAd::kWait}) {
            auto* t = engine::GameObject::Find(face)->GetComponent<UITween>();
            if (t->isShow) shown += shown.empty() ? face : std::string("+") + face;
        }
        return shown;
    }
};

TEST_F(ShopWacthAdTest, StartingFaces) {
    struct Case {
        const char* name;
        bool ready;
        int canWatch;
        const char* faces;
    };
    // The order of the cases matters: "no video" has to run first, because a video loaded for a
    // later case stays ready in the same hub.
    for (const Case& c : {Case{"no video", false, 1, "NoAdToWatch"},
                          Case{"ready", true, 1, "WatchAd"}, Case{"waiting", true, 0, "Wait"}}) {
        SCOPED_TRACE(c.name);
        // The faces and the panel of the previous case are removed at once, before new ones with
        // the same names are made; otherwise Find could return the old ones.
        for (auto* t : engine::Object::FindObjectsOfType<UITween>())
            engine::Object::DestroyImmediate(t->gameObject());
        if (auto* old = engine::GameObject::Find("ShopFree")) engine::Object::DestroyImmediate(old);
        // The "waiting" case finds the video of the "ready" case still unused and skips the load.
        if (c.ready && !SDKManager::Instance()->IsRewardAdReady()) LoadVideo();
        PlayerPrefs::SetInt("CanWatch", c.canWatch);
        // The end lies five minutes ahead in all three cases, yet "ready" expects WatchAd: with
        // CanWatch at 1 the stored end alone does not make the panel wait.
        RewardCooldownEnd(300);
        MakeShop();
        EXPECT_EQ(Faces(), c.faces);
    }
}

TEST_F(ShopWacthAdTest, EachVideoPaysItsCoinsAndShowsWaitUntilTheNextIsReady) {
    LoadVideo();
    ShopWacthAd* shop = MakeShop();
    const int before = Money();
    WatchToTheEnd(shop);
    EXPECT_EQ(Money(), before + 1000);
    EXPECT_EQ(PlayerPrefs::GetInt("UserData_money"), before + 1000) << "saved at once";
    EXPECT_EQ(PlayerPrefs::GetInt("CanWatchTimes"), 1);
    EXPECT_EQ(Faces(), "Wait") << "below three rewards the panel still waits for the next video";
    EXPECT_TRUE(log().Contains("ShopFreeOnRewardAdCompleted -> Add Coin Count :1000"));
    LoadVideo();
    EXPECT_EQ(Faces(), "WatchAd");

    // No guard: a doubled call pays twice, counting twice.
    shop->OnRewardAdCompleted();
    shop->OnRewardAdCompleted();
    EXPECT_EQ(Money(), before + 3000);
    // The default of 1 differs from the expected 0, so a key that was never written fails the
    // check as well.
    EXPECT_EQ(PlayerPrefs::GetInt("CanWatch", 1), 0);
    EXPECT_TRUE(shop->wait);
}

TEST_F(ShopWacthAdTest, MinutesLeftRoundUp) {
    PlayerPrefs::SetInt("CanWatch", 0);
    // With 61 s left the panel shows 2; one second later 60 s are exactly 1 minute; after 60 more
    // nothing is left, so the wait ends and CanWatch goes back to 1. No video was loaded, hence
    // the NoAdToWatch face.
    RewardCooldownEnd(61);
    ShopWacthAd* shop = MakeShop();
    EXPECT_EQ(shop->text->text(), "2");
    engine::CalendarClock::Get()->Advance(1);
    Step();
    EXPECT_EQ(shop->text->text(), "1");
    engine::CalendarClock::Get()->Advance(60);
    Step();
    EXPECT_FALSE(shop->wait);
    EXPECT_EQ(PlayerPrefs::GetInt("CanWatch", 1), 1);
    EXPECT_EQ(Faces(), "NoAdToWatch");
}

TEST_F(ShopWacthAdTest, WithoutItsTextThePanelIdles) {
    const int before = Money();
    auto* shop = engine::GameObject::Create("Bare")->AddComponent<ShopWacthAd>();
    Step(0.1f, 3);
    // Three frames have run, but the error is logged once. The direct payment call that follows
    // must not pay either.
    EXPECT_EQ(log().Count("Bare ShopWacthAd has no text; it stays idle"), 1);
    shop->OnRewardAdCompleted();
    EXPECT_EQ(Money(), before);
}

TEST_F(RewardPanelsTest, TwoStatesFollowReadinessAndOneVideoPaysOnce) {
    // Past the analytics start-up hold, so the events go out at once.
    Step(0.25f);
    // Polls in real time, for at most 400 x 5 ms = 2 s, until the dependency check has answered.
    // The 44 steps after it add 11 s of stepped time to pass the hold.
    for (int i = 0; i < 400 && !FirebaseSington::Sington()->dependencyCheckAnswered(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Step(0.25f, 44);
    engine::GameObject* go = engine::GameObject::Create("TwoStates");
    // The object is off while its fields and listeners are set, so the component is first enabled
    // with everything in place. The Off face is then expected right after SetActive(true), with no
    // step between.
    go->SetActive(false);
    auto* b = go->AddComponent<WatchAdButtonWithTwoStates>();
    engine::GameObject* on = engine::GameObject::Create("On");
    engine::GameObject* off = engine::GameObject::Create("Off");
    b->availableObject = engine::Ref<engine::GameObject>(on);
    b->noAvailableObject = engine::Ref<engine::GameObject>(off);
    b->analyticsKeyWord = "garage";
    int paid = 0, noVideo = 0;
    b->OnReward.AddListener([&] { ++paid; });
    b->onNoAvailable.AddListener([&] { ++noVideo; });
    go->SetActive(true);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    // No video is ready, so this click runs onNoAvailable and pays nothing. It still counts as a
    // tap, which is why the count below is 2 after one watched video.
    b->OnClickWatchVideo();
    EXPECT_EQ(noVideo, 1);
    LoadVideo();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    b->OnClickWatchVideo();
    Step(0.25f, 13);
    EXPECT_EQ(paid, 1);
    // The "{0}" is a literal part of the stored key; the number of taps is the value, not filled
    // into the name.
    EXPECT_EQ(PlayerPrefs::GetInt("garage_tap times {0}"), 2);
    const auto events = SentEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "Watch_Ad_garage_Success"), events.end())
        << testing::PrintToString(events);

    b->analyticsKeyWord = "";
    LoadVideo();
    b->OnClickWatchVideo();
    EXPECT_EQ(PlayerPrefs::GetInt("_tap times {0}"), 0) << "no key word: no tap counted";
}

TEST_F(RewardPanelsTest, NoWaitButtonIgnoresASecondPaymentWithinHalfASecond) {
    engine::GameObject* go = engine::GameObject::Create("NoWait");
    auto* b = go->AddComponent<WatchADsGetRewardNoWait>();
    b->watchAdButton = engine::Ref<engine::Button>(
        engine::GameObject::Create("W")->AddComponent<engine::Button>());
    b->noAdButton = engine::Ref<engine::Button>(
        engine::GameObject::Create("N")->AddComponent<engine::Button>());
    int paid = 0;
    b->OnReward.AddListener([&] { ++paid; });
    LoadVideo();
    EXPECT_TRUE(b->watchAdButton->gameObject()->activeSelf());
    // No time passes between these two calls, so the second is dropped. The two steps of 0.3 s
    // further down make 0.6 s, more than the half second, and the third call pays again.
    b->OnRewardAdCompleted();
    b->OnRewardAdCompleted();
    EXPECT_EQ(paid, 1);
    // The loaded video was not watched here, so the swap to the no-video button comes from the
    // payment itself and not from lost readiness.
    EXPECT_FALSE(b->watchAdButton->gameObject()->activeSelf());
    EXPECT_TRUE(b->noAdButton->gameObject()->activeSelf());
    Step(0.3f, 2);
    b->OnRewardAdCompleted();
    EXPECT_EQ(paid, 2);
}

TEST_F(RewardPanelsTest, NoWaitButtonWithoutItsNoVideoButtonIdles) {
    auto* b = engine::GameObject::Create("Half")->AddComponent<WatchADsGetRewardNoWait>();
    // Only one of the two required buttons is bound. Even with a video ready and a direct payment
    // call, nothing may be paid.
    b->watchAdButton = engine::Ref<engine::Button>(
        engine::GameObject::Create("W")->AddComponent<engine::Button>());
    int paid = 0;
    b->OnReward.AddListener([&] { ++paid; });
    LoadVideo();
    b->OnRewardAdCompleted();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(log().Count("Half WatchADsGetRewardNoWait needs watchAdButton and noAdButton; it stays idle"), 1)
        << "one error, however many frames";
}

TEST_F(RewardPanelsTest, RewardButtonWithoutVideoTipsToCheckTheConnection) {
    engine::GameObject::Create("FWindow");
    auto* b = engine::GameObject::Create("Skip")->AddComponent<RewardWatchAdButton>();
    int noVideo = 0;
    // Adds 1 only if the callback receives this very button, so the count checks the argument too.
    b->noAvailableActionButton = [&](RewardWatchAdButton* self) { noVideo += self == b; };
    Step();
    b->OnClickWatchVideo();
    EXPECT_EQ(noVideo, 1);
    InfoWindowsCtrl* dialog = InfoWindowsCtrl::Current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->info->text(), InfoWindowsCtrl::notAdCheckinternet);
    EXPECT_TRUE(dialog->ok->activeSelf());
}

// Each case: the level played, the skip used, and where the player goes.
struct SkipCase {
    const char* name;
    int level;
    bool button;  // SkipLevelButton, else WatchADsToSkipLevel
    int nowlevelAfter;
    // Null stands for the scene the player is already in; the test then compares with the current
    // scene's name.
    const char* loadName;
    bool unlocked;
};

// Runs one body for both kinds of skip, each in the middle of the map and on the last level.
class SkipLevelTest : public RewardPanelsTest, public testing::WithParamInterface<SkipCase> {};

TEST_P(SkipLevelTest, APaidVideoMovesOn) {
    const SkipCase& c = GetParam();
    // Set before the skip is used, because the level to leave is taken from the user record.
    Main::Sington()->GetUserData()->set_nowlevel(c.level);
    LoadVideo();
    if (c.button) {
        auto* b = engine::GameObject::Create("SkipLevel")->AddComponent<SkipLevelButton>();
        Step();
        // Visibility is read from the scale: one while a video is ready, zero once it has been
        // watched.
        EXPECT_EQ(b->transform()->localScale(), engine::Vector3::one);
        b->OnClick();
        Step(0.25f, 13);
        EXPECT_EQ(b->transform()->localScale(), engine::Vector3::zero)
            << "no video right after one";
    } else {
        auto* b = engine::GameObject::Create("Skip")->AddComponent<RewardWatchAdButton>();
        auto* skip = b->gameObject()->AddComponent<WatchADsToSkipLevel>();
        // The offer is tied to the reward button on the same object before the first step; the
        // click then goes to that button, and the skip follows from its reward.
        skip->watchADToSkipLevel = engine::Ref<RewardWatchAdButton>(b);
        Step();
        b->OnClickWatchVideo();
        Step(0.25f, 13);
    }
    EXPECT_EQ(Main::Sington()->GetUserData()->nowlevel(), c.nowlevelAfter);
    EXPECT_EQ(Loading::loadName,
              c.loadName ? std::string(c.loadName) : SceneLoading::GetCurrentSceneName());
    // For level 3 the key is "level4_isunlcok" and must read 1. For level 40 it would be
    // "level41_isunlcok", which stays unwritten and reads as 0.
    EXPECT_EQ(PlayerPrefs::GetInt("level" + std::to_string(c.level + 1) + "_isunlcok"),
              c.unlocked ? 1 : 0);
}

// The last argument turns each name into part of the test's name, where googletest accepts no
// spaces, so these names are written as one word.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkipLevelTest,
    testing::Values(SkipCase{"ButtonMidMap", 3, true, 4, nullptr, true},
                    SkipCase{"ButtonOnTheLastLevel", 40, true, 40, "Cover", false},
                    SkipCase{"OfferMidMap", 3, false, 4, nullptr, true},
                    SkipCase{"OfferOnTheLastLevel", 40, false, 40, "Cover", false}),
    [](const testing::TestParamInfo<SkipCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sdk_test

namespace sdk_test {
namespace {

// The scenes bind the payouts: each placed button's reward event reaches
// its payer.
TEST_F(RewardPanelsTest, TheWinPanelVideoPaysThroughTheLevelRule) {
    engine::SceneManager::LoadScene("ingame");
    Step();
    auto buttons = engine::Object::FindObjectsOfType<WatchAdGetReward>(true);
    // Exactly one such button may be in the scene; a second one would make buttons[0] ambiguous,
    // so the test stops here.
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->gameObject()->GetName(), "WinVideo");
    const int before = Money();
    // Raises the reward event without a video, so only the scene's binding from button to payer is
    // tested.
    buttons[0]->OnReward.Invoke();
    EXPECT_EQ(Money(), before + 1000);
}

// The shop scene's panel, as placed: no video yet, then the watch face, and
// one watched video pays its coins once and shows the wait face.
TEST_F(RewardPanelsTest, TheShopsFreeCoinsPanelPaysForAWatchedVideo) {
    engine::SceneManager::LoadScene("Shop");
    Step(1.0f / 60.0f, 2);  // loaded, then started
    ASSERT_NE(engine::Object::FindObjectOfType<ShopWacthAd>(), nullptr);
    const auto shown = [](const char* face) {
        return engine::GameObject::Find(face)->GetComponent<UITween>()->isShow;
    };
    EXPECT_TRUE(shown(ShopWacthAd::kNoAdToWatch));
    EXPECT_FALSE(shown(ShopWacthAd::kWatchAd));
    LoadVideo();
    EXPECT_TRUE(shown(ShopWacthAd::kWatchAd));
    EXPECT_FALSE(shown(ShopWacthAd::kNoAdToWatch));
    const int before = Money();
    // Clicks through the placed button's own event, so the whole way from the face through the hub
    // to the payout depends on the scene's wiring.
    engine::GameObject::Find(ShopWacthAd::kWatchAd)->GetComponent<engine::Button>()->onClick.Invoke();
    Step(0.25f, 13);
    EXPECT_EQ(Money(), before + 1000);
    EXPECT_EQ(PlayerPrefs::GetInt("CanWatchTimes", 0), 1);
    EXPECT_TRUE(shown(ShopWacthAd::kWait));
    EXPECT_FALSE(shown(ShopWacthAd::kWatchAd));
}

}  // namespace
}  // namespace sdk_test
