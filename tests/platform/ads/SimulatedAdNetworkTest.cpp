// The simulated ad network: scripted fills, shows, closes and rewards,
// every event raised from the frame loop once its time has come.

#include "ads/SimulatedAdNetwork.h"

#include <string>
#include <vector>

#include "support/WorldFixture.h"

using namespace ads;

namespace {

// Drives the simulated network through a stepped clock and compares the order of its events with
// what each script calls for. The fixture subscribes to the network's events and turns each into a
// short string in one shared list, so a test reads as calls, steps and an expected list. Calls
// leave the list unchanged until a later step, which is why the tests look at it both before and
// after stepping. One test builds networks of its own, with a separate list, to try several video
// scripts in turn.
class SimulatedAdNetworkTest : public testing_support::WorldFixture {
protected:
    SimulatedAdNetworkTest() {
        net = SimulatedAdNetwork::Get();
        // The generic inner lambda takes whatever arguments an event passes and drops them, so one
        // helper fits events of different signatures. It holds the bare name pointer, which is
        // sound because the callers pass string literals.
        auto record = [this](const char* name) { return [this, name](auto&&...) { events.push_back(name); }; };
        net->interstitialAdReady.AddListener(record("interstitial ready"));
        net->interstitialAdLoadFailed.AddListener(
            [this](AdError e) { events.push_back("interstitial failed " + std::to_string(e.code)); });
        net->interstitialAdOpened.AddListener(record("interstitial opened"));
        net->interstitialAdShowSucceeded.AddListener(record("interstitial shown"));
        net->interstitialAdShowFailed.AddListener(record("interstitial show failed"));
        net->interstitialAdClosed.AddListener(record("interstitial closed"));
        net->bannerAdLoaded.AddListener(record("banner loaded"));
        net->bannerAdLoadFailed.AddListener(record("banner failed"));
        net->rewardedVideoAvailabilityChanged.AddListener(
            [this](bool on) { events.push_back(on ? "video available" : "video unavailable"); });
        net->rewardedVideoAdRewarded.AddListener(record("rewarded"));
        net->rewardedVideoAdClosed.AddListener(record("video closed"));
        net->rewardedVideoAdShowFailed.AddListener(record("video show failed"));
    }
    SimulatedAdNetwork* net = nullptr;
    std::vector<std::string> events;
};

TEST_F(SimulatedAdNetworkTest, DefaultsFillAfterASecondAndNothingFiresInsideACall) {
    EXPECT_EQ(AdClient::Current(), net);
    net->Init("secret-key", {"rewardedvideo", "interstitial", "banner"});
    net->LoadInterstitial();
    net->LoadBanner(AdSize::Banner(), BannerPosition::BOTTOM);
    EXPECT_TRUE(events.empty());
    Step(0.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(net->IsInterstitialReady());
    // This completes the default one second latency, and the short extra frame takes the clock
    // just past it. The three answers share that latency and come out in the order of the calls:
    // Init, LoadInterstitial, LoadBanner.
    Step(0.5f);
    Step(0.01f);
    EXPECT_EQ(events, (std::vector<std::string>{"video available", "interstitial ready", "banner loaded"}));
    EXPECT_TRUE(net->IsInterstitialReady());
    EXPECT_TRUE(net->IsRewardedVideoAvailable());
    EXPECT_TRUE(net->bannerVisible());
    EXPECT_EQ(net->bannerPosition(), BannerPosition::BOTTOM);

    events.clear();
    net->ShowInterstitial();
    EXPECT_TRUE(events.empty());
    Step(0.01f);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial opened", "interstitial shown"}));
    // Showing uses up the loaded ad, so another show needs a new load.
    EXPECT_FALSE(net->IsInterstitialReady());
    Step(0.5f);
    EXPECT_EQ(events.back(), "interstitial closed");
    EXPECT_EQ(net->interstitialsShown(), 1);
    net->HideBanner();
    EXPECT_FALSE(net->bannerVisible());
    net->DisplayBanner();
    EXPECT_TRUE(net->bannerVisible());
    // The key given to Init must not reach the log.
    EXPECT_FALSE(log().Contains("secret-key"));
}

TEST_F(SimulatedAdNetworkTest, ScriptsDecideFillShowAndRewardTiming) {
    struct Case {
        const char* what;
        AdUnitScript video;
        std::vector<std::string> afterShow;
    };
    const Case cases[] = {
        // After a close the network loads the next video by itself.
        {"pays before the close", {}, {"video unavailable", "rewarded", "video closed", "video available"}},
        {"pays after the close", {.reward = RewardTiming::AfterClose},
         {"video unavailable", "video closed", "rewarded", "video available"}},
        {"never pays", {.reward = RewardTiming::Never},
         {"video unavailable", "video closed", "video available"}},
        {"show fails", {.showSucceeds = false}, {"video show failed"}},
    };
    for (const Case& c : cases) {
        // Each case has a fresh network in the same world, so neither the script nor the
        // availability of the last case carries over. Its events go to seen, not to the fixture's
        // list.
        SimulatedAdNetwork network(world());
        std::vector<std::string> seen;
        network.rewardedVideoAvailabilityChanged.AddListener(
            [&](bool on) { seen.push_back(on ? "video available" : "video unavailable"); });
        network.rewardedVideoAdRewarded.AddListener([&](AdPlacement) { seen.push_back("rewarded"); });
        network.rewardedVideoAdClosed.AddListener([&] { seen.push_back("video closed"); });
        network.rewardedVideoAdShowFailed.AddListener([&](AdError) { seen.push_back("video show failed"); });
        // The script has to be in place before Init, since Init starts the first video load.
        network.SetScript(SimulatedAdNetwork::kRewardedVideo, c.video);
        network.Init("k", {"rewardedvideo"});
        Step(1.0f, 2);
        ASSERT_EQ(seen, std::vector<std::string>{"video available"}) << c.what;
        seen.clear();
        network.ShowRewardedVideo();
        // Two seconds are enough for the show, the close and the next load, so a scripted video
        // with default values has a shorter view than the three seconds of the unscripted one. In
        // the failing case no availability change is reported, because the ad was not used.
        Step(1.0f, 2);
        EXPECT_EQ(seen, c.afterShow) << c.what;
    }
}

TEST_F(SimulatedAdNetworkTest, TheUnscriptedVideoStaysThreeSecondsAndPaysBeforeItCloses) {
    net->Init("k", {"rewardedvideo"});
    Step(0.9f);
    EXPECT_TRUE(events.empty());
    Step(0.2f);
    ASSERT_EQ(events, std::vector<std::string>{"video available"});
    events.clear();
    net->ShowRewardedVideo();
    // The show begins in this frame, and 0.1 + 2.8 = 2.9 seconds is still short of three. The
    // later 0.2 brings it to 3.1, so the reward and the close arrive together, while the next
    // video is still loading and adds no event.
    Step(0.1f);
    Step(2.8f);
    EXPECT_EQ(events, std::vector<std::string>{"video unavailable"}) << "still on screen";
    Step(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"video unavailable", "rewarded", "video closed"}));
}

TEST_F(SimulatedAdNetworkTest, NoFillAndShowsWithoutAnAdFail) {
    net->SetScript(SimulatedAdNetwork::kInterstitial, AdUnitScript{.fill = false, .loadLatency = 0.2f});
    net->SetScript(SimulatedAdNetwork::kBanner, AdUnitScript{.fill = false});
    net->LoadInterstitial();
    net->LoadBanner(AdSize::Smart(), BannerPosition::TOP);
    net->ShowInterstitial();
    // One long frame covers all three answers, and they still come out by due time: the failed
    // show first, the interstitial at 0.2 seconds, the banner at the default one second. The code
    // 509 is the default error, as the script names none.
    Step(1.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial show failed", "interstitial failed 509",
                                                "banner failed"}));
    EXPECT_FALSE(net->bannerLoaded());
    EXPECT_EQ(net->interstitialsShown(), 0);

    // A banner destroyed before its answer never reports.
    events.clear();
    net->SetScript(SimulatedAdNetwork::kBanner, AdUnitScript{});
    net->LoadBanner(AdSize::Smart(), BannerPosition::TOP);
    net->DestroyBanner();
    Step(1.5f);
    EXPECT_TRUE(events.empty());
    // Destroying the banner takes its queued answer out as well, so nothing is left waiting that
    // could report later.
    EXPECT_EQ(net->pendingEvents(), 0u);
}

}  // namespace
