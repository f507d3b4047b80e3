// The ad wrapper over the scripted network: every client event logged with
// its effect, the banner's states, the lock list, one pending reward
// callback, loads retried after failures, and no wrapper without its
// template.

#include "sdk/ads/IronSourceAdsManagers.h"

#include <functional>
#include <string>
#include <vector>

#include "ads/SimulatedAdNetwork.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "SdkFixture.h"

namespace sdk_test {
namespace {

using ads::AdError;
using ads::AdPlacement;
using ads::BannerPosition;
using PromotSystem::PromotBannerType;

// Holds the scripted network but does not create the wrapper. Creating it starts the first loads,
// so a test can script the network or take the template away beforehand and then call Wrapper().
class IronSourceAdsManagersTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        net = ads::SimulatedAdNetwork::Get();
    }
    // The first call in a test creates the wrapper. EXPECT is used because ASSERT cannot leave a
    // function that returns a value; a null result is reported and still handed back.
    IronSourceAdsManagers* Wrapper() {
        IronSourceAdsManagers* w = IronSourceAdsManagers::Instance();
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Lines the wrapper wrote, without its prefix and time.
    std::vector<std::string> Said() {
        std::vector<std::string> out;
        // Searching with rfind at position 0 tests whether the line starts with the prefix. The
        // end is the last time marker in the line, because a message may hold arrows of its own,
        // as the banner reload line does. A line such as
        // "IronSourceAdsManagers.BannerAdClickedEvent --> Time:..." becomes
        // "BannerAdClickedEvent".
        const std::string prefix = "IronSourceAdsManagers.";
        for (const std::string& line : log().Lines()) {
            if (line.rfind(prefix, 0) != 0) continue;
            out.push_back(line.substr(prefix.size(), line.rfind(" --> Time:") - prefix.size()));
        }
        return out;
    }
    // Borrowed; fetched in SetUp, after the base fixture has prepared the world.
    ads::SimulatedAdNetwork* net = nullptr;
};

TEST_F(IronSourceAdsManagersTest, EveryClientEventIsLoggedWithItsEffect) {
    IronSourceAdsManagers* w = Wrapper();
    // 1.5 s of frames, so that no answer to a start-up load adds lines in the middle of a row.
    Step(0.25f, 6);  // the start-up loads have answered
    // Events are raised directly on the network with no ad on screen, so each row shows the
    // wrapper's reaction alone. A failed banner or interstitial load, a failed interstitial show
    // and a closed interstitial are followed by a new fetch. A failed reward show has no second
    // line.
    struct Case {
        const char* text;
        std::function<void()> raise;
        const char* then;  // the wrapper's next line, or empty
    };
    const AdError error{42, "boom"};
    AdPlacement placement;
    placement.rewardAmount = 5;
    placement.rewardName = "Coins";
    const Case cases[] = {
        {"BannerAdLoadedEvent:TOP,SmartBanner", [&] { net->bannerAdLoaded.Invoke(); }, ""},
        {"BannerAdLoadFailedEvent, code: 42, description : boom", [&] { net->bannerAdLoadFailed.Invoke(error); },
         "Fetch FetchBannerAd"},
        {"BannerAdClickedEvent", [&] { net->bannerAdClicked.Invoke(); }, ""},
        {"BannerAdScreenPresentedEvent", [&] { net->bannerAdScreenPresented.Invoke(); }, ""},
        {"BannerAdScreenDismissedEvent", [&] { net->bannerAdScreenDismissed.Invoke(); }, ""},
        {"BannerAdLeftApplicationEvent", [&] { net->bannerAdLeftApplication.Invoke(); }, ""},
        {"InterstitialAdReadyEvent", [&] { net->interstitialAdReady.Invoke(); }, ""},
        {"InterstitialAdShowSucceededEvent", [&] { net->interstitialAdShowSucceeded.Invoke(); }, ""},
        {"InterstitialAdShowFailEvent, code :  42, description : boom",
         [&] { net->interstitialAdShowFailed.Invoke(error); }, "Fetch IntrstitialAd"},
        {"InterstitialAdClickedEvent", [&] { net->interstitialAdClicked.Invoke(); }, ""},
        {"InterstitialAdLoadFailedEvent, code: 42, description : boom",
         [&] { net->interstitialAdLoadFailed.Invoke(error); }, "Fetch IntrstitialAd"},
        {"InterstitialAdOpenedEvent", [&] { net->interstitialAdOpened.Invoke(); }, ""},
        {"InterstitialAdClosedEvent", [&] { net->interstitialAdClosed.Invoke(); }, "Fetch IntrstitialAd"},
        {"RewardedVideoAdRewardedEvent, amount = 5 name = Coins",
         [&] { net->rewardedVideoAdRewarded.Invoke(placement); }, "ShowRewardVideo : Complete  "},
        {"RewardedVideoAdShowFailedEvent, code :  42, description : boom",
         [&] { net->rewardedVideoAdShowFailed.Invoke(error); }, ""},
        {"RewardedVideoAdClickedEvent, name = Coins", [&] { net->rewardedVideoAdClicked.Invoke(placement); }, ""},
        {"RewardedVideoAdOpenedEvent", [&] { net->rewardedVideoAdOpened.Invoke(); }, ""},
        {"RewardedVideoAdClosedEvent", [&] { net->rewardedVideoAdClosed.Invoke(); }, ""},
        {"RewardedVideoAvailabilityChangedEvent, value = False",
         [&] { net->rewardedVideoAvailabilityChanged.Invoke(false); }, ""},
        {"RewardedVideoAdStartedEvent", [&] { net->rewardedVideoAdStarted.Invoke(); }, ""},
        {"RewardedVideoAdEndedEvent", [&] { net->rewardedVideoAdEnded.Invoke(); }, ""},
    };
    std::vector<std::string> copied;
    // The listener captures local variables by reference, so it may be called only while this test
    // body runs.
    w->additionLogInfo = [&](const std::string& line) { copied.push_back(line); };
    for (const Case& c : cases) {
        log().Clear();
        copied.clear();
        c.raise();
        // No frame runs between raising the event and reading the log: the wrapper writes its
        // lines inside the event call.
        auto said = Said();
        ASSERT_FALSE(said.empty()) << c.text;
        EXPECT_EQ(said[0], c.text);
        // An empty text means that the event's own line must be the only one.
        if (*c.then) {
            ASSERT_GE(said.size(), 2u) << c.text;
            EXPECT_EQ(said[1], c.then);
        } else {
            EXPECT_EQ(said.size(), 1u) << c.text << ": " << testing::PrintToString(said);
        }
        EXPECT_EQ(copied.size(), said.size()) << "every line goes to the listener too";
    }
    // The flag silences the log and the listener alike.
    w->showDebugLog = false;
    log().Clear();
    copied.clear();
    net->bannerAdClicked.Invoke();
    EXPECT_TRUE(Said().empty());
    EXPECT_TRUE(copied.empty());
}

// Follows two states that are easily confused: whether a banner is loaded and whether one is
// wanted on screen. The start-up fetch loads one that nobody has asked to see.
TEST_F(IronSourceAdsManagersTest, BannerStatesThroughShowsReloadsHidesAndDestroys) {
    IronSourceAdsManagers* w = Wrapper();
    Step(0.25f, 6);
    EXPECT_TRUE(IronSourceAdsManagers::IsBannerAdReady()) << "the start-up fetch loaded one, hidden";
    EXPECT_FALSE(IronSourceAdsManagers::IsWantShowShowBanner());
    EXPECT_FALSE(net->bannerVisible());

    const BannerShowOptions top;
    log().Clear();
    // Showing twice with equal options must not reload, so just the two show lines appear and no
    // destroy line.
    w->ShowBannerAd(top);
    w->ShowBannerAd(top);
    EXPECT_EQ(Said(), (std::vector<std::string>{"Show Banner Ad:TOP,SmartBanner", "Show Banner Ad:TOP,SmartBanner"}))
        << "equal options only display";
    EXPECT_TRUE(net->bannerVisible());
    EXPECT_TRUE(IronSourceAdsManagers::IsInShowingBanner());

    // Another position and type cannot reuse the loaded banner, so it is destroyed and loaded
    // again with the new options.
    const BannerShowOptions bottom(BannerPosition::BOTTOM, PromotBannerType::Banner);
    w->ShowBannerAd(bottom);
    EXPECT_TRUE(log().Contains("DestroyBannerAd To Reload:Banner Loaded True --> PreOption :TOP,SmartBanner --> now "
                               "Option BOTTOM,Banner"));
    EXPECT_TRUE(IronSourceAdsManagers::IsBannerAdReady()) << "a reloading banner still counts as loaded";
    // Asked with options, readiness also compares them with the current ones: bottom matches at
    // once, top no longer does.
    EXPECT_TRUE(IronSourceAdsManagers::IsBannerAdReady(bottom));
    EXPECT_FALSE(IronSourceAdsManagers::IsBannerAdReady(top));
    EXPECT_FALSE(IronSourceAdsManagers::IsWaitingLoadingBanner());
    // 1.25 s for the reload to come in.
    Step(0.25f, 5);
    EXPECT_EQ(net->bannerPosition(), BannerPosition::BOTTOM);

    // Unlike the reload above, an explicit destroy clears the loaded state, so readiness stays
    // false until the hidden load below has answered.
    w->DestroyBannerAd();
    w->LoadBanner(top, true);
    EXPECT_FALSE(IronSourceAdsManagers::IsWantShowShowBanner()) << "a hidden load ends not wanted";
    EXPECT_FALSE(IronSourceAdsManagers::IsBannerAdReady());
    Step(0.25f, 5);
    EXPECT_TRUE(IronSourceAdsManagers::IsBannerAdReady()) << "the load itself went on";
}

TEST_F(IronSourceAdsManagersTest, LocksHideTheBannerUntilTheLastOneGoes) {
    IronSourceAdsManagers* w = Wrapper();
    Step(0.25f, 6);
    w->ShowBannerAd(BannerShowOptions{});
    engine::GameObject* a = engine::GameObject::Create("DialogA");
    engine::GameObject* b = engine::GameObject::Create("DialogB");
    IronSourceAdsManagers::LockBanner(a);
    // Locking twice with the same object stores it once, so a single unlock is enough to bring the
    // banner back.
    IronSourceAdsManagers::LockBanner(a);
    EXPECT_EQ(w->lockItems().size(), 1u);
    EXPECT_FALSE(net->bannerVisible());
    EXPECT_FALSE(IronSourceAdsManagers::IsInShowingBanner());
    IronSourceAdsManagers::UnLockBanner(a);
    EXPECT_TRUE(net->bannerVisible()) << "still wanted: shown again at once";

    IronSourceAdsManagers::LockBanner(a);
    IronSourceAdsManagers::LockBanner(b);
    // The object dies without unlocking. Its entry stays in the list and keeps the banner hidden
    // even after the other lock has gone.
    engine::Object::DestroyImmediate(b);
    IronSourceAdsManagers::UnLockBanner(a);
    EXPECT_FALSE(net->bannerVisible()) << "the dead locker still counts until a check";
    EXPECT_FALSE(w->CheckIsOnlyLockBySpecialItem(a));
    // The query itself removes entries of destroyed objects, so it has to come after the checks
    // that still count on the dead one.
    EXPECT_FALSE(IronSourceAdsManagers::HasLockByItems()) << "the check drops it";
    EXPECT_TRUE(w->lockItems().empty());
}

TEST_F(IronSourceAdsManagersTest, OnePendingRewardCallbackRunsOnce) {
    IronSourceAdsManagers* w = Wrapper();
    Step(0.25f, 6);
    std::vector<std::string> paid;
    w->ShowRewardAd([&] { paid.push_back("first"); });
    // There is room for one pending callback: this one replaces the first, which is then never
    // paid.
    w->ShowRewardAd([&] { paid.push_back("second"); });
    // 13 frames of 0.25 s are 3.25 s, just past the 3 s the video stays on screen.
    Step(0.25f, 13);  // 3 s on screen, paid before the close
    EXPECT_EQ(paid, std::vector<std::string>{"second"});
    log().Clear();
    // Raised by hand after the callback has been used up, so nothing may be paid a second time.
    net->rewardedVideoAdRewarded.Invoke(AdPlacement{});
    EXPECT_EQ(paid.size(), 1u) << "a reward with no pending callback only logs";
    EXPECT_EQ(Said().back(), "ShowRewardVideo : Complete  ");

    // A failed show keeps the callback for a later reward.
    net->SetScript(ads::SimulatedAdNetwork::kRewardedVideo, ads::AdUnitScript{.showSucceeds = false});
    // 2 s of frames before the next show is tried.
    Step(0.25f, 8);
    w->ShowRewardAd([&] { paid.push_back("third"); });
    Step(0.25f, 2);
    EXPECT_TRUE(log().Contains("RewardedVideoAdShowFailedEvent, code :  520"));
    // The failed show paid nothing and did not drop its callback, so this reward, raised by hand,
    // pays it.
    net->rewardedVideoAdRewarded.Invoke(AdPlacement{});
    EXPECT_EQ(paid.back(), "third");
}

TEST_F(IronSourceAdsManagersTest, FailedLoadsStartAgainAtOnceWithoutLimit) {
    // A load that takes 1 s and then fails. The interstitial gets it twice, followed by a default
    // script that fills; the banner has nothing else, so its loads keep failing.
    ads::AdUnitScript empty{.fill = false, .loadLatency = 1.0f};
    empty.loadError = {509, "No fill"};
    net->SetScript(ads::SimulatedAdNetwork::kInterstitial, std::vector<ads::AdUnitScript>{empty, empty, {}});
    net->SetScript(ads::SimulatedAdNetwork::kBanner, empty);
    // The scripts must be set first, because creating the wrapper starts the first loads.
    Wrapper();
    Step(1.0f, 1);
    // The short frames let a result and the new load it triggers be handled without reaching the
    // next full second. In all 3.02 s pass, time for three banner loads of 1 s each.
    Step(0.01f, 1);
    EXPECT_FALSE(IronSourceAdsManagers::IsInterstitialAdReady());
    Step(1.0f, 1);
    Step(1.0f, 1);
    Step(0.01f, 1);
    EXPECT_TRUE(IronSourceAdsManagers::IsInterstitialAdReady()) << "the third load fills";
    int failures = 0;
    for (const std::string& line : Said())
        failures += line == "BannerAdLoadFailedEvent, code: 509, description : No fill";
    EXPECT_EQ(failures, 3) << "one new load per failure, every second";
    EXPECT_FALSE(IronSourceAdsManagers::IsWantShowShowBanner()) << "retries keep the wanted state";
}

TEST_F(IronSourceAdsManagersTest, NoTemplateNoWrapperAndNothingBreaks) {
    // Has to come before the first Instance() call, which looks for the template.
    engine::Resources::SetRoot((dataDir() / "empty").string());
    EXPECT_EQ(IronSourceAdsManagers::Instance(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no stored template \"IronSourceAdsManagers\""));
    EXPECT_FALSE(IronSourceAdsManagers::IsInterstitialAdReady());
    EXPECT_FALSE(IronSourceAdsManagers::IsRewardAdReady());
    // With no wrapper there is no lock list, so both calls must return quietly, the null unlock
    // included, and the query after them reports no lock.
    IronSourceAdsManagers::LockBanner(engine::GameObject::Create("Dialog"));
    IronSourceAdsManagers::UnLockBanner(nullptr);
    EXPECT_FALSE(IronSourceAdsManagers::HasLockByItems());
}

}  // namespace
}  // namespace sdk_test
