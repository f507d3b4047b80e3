// The SDK hub: made once with its services, later copies gone at once, the
// stored switches read at creation, rewarded videos paid to the one latest
// target, and interstitials chosen by position.

#include "sdk/hub/SDKManager.h"

#include <stdexcept>

#include "ads/SimulatedAdNetwork.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Application.h"
#include "engine/device/CalendarClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "promotion/core/PromotSystemManagers.h"
#include "sdk/ads/IronSourceAdsManagers.h"
#include "sdk/analytics/FirebaseSington.h"
#include "sdk/rewards/WatchAdButtonWithTwoStates.h"
#include "SdkFixture.h"

namespace sdk_test {
namespace {

using PromotSystem::InterstitialAdPosition;

// Exercises the hub from its creation to its payouts, with a simulated ad network that moves only
// in stepped time. Payee is a reward target that counts its payments and can be told to throw
// first, so a test can follow a reward from the request through the video to the handler.
// SDKManager::Instance() creates the hub on first use, so stored switches and the resource root
// have to be set before the first call. Rewards need a loaded video, which the tests get by
// stepping 1.25 s, and a further 3.25 s to play it.
class Payee : public SDKComponent {
public:
    void OnRewardAdCompleted() override {
        // The counter goes down before the throw, so with failures at 1 the first call throws and
        // the next one pays.
        if (failures > 0) {
            --failures;
            throw std::runtime_error("payout broke");
        }
        ++paid;
    }
    int paid = 0;
    int failures = 0;
};

class SDKManagerTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // Registered in each test's world before any Payee is added, together with its base type,
        // as the hub deals with SDKComponent targets.
        world().types().Register<Payee, SDKComponent>("Payee");
    }
    Payee* MakePayee(const char* name) { return engine::GameObject::Create(name)->AddComponent<Payee>(); }
};

TEST_F(SDKManagerTest, OneHubWithItsServicesAndTheStoredSwitches) {
    // Stored before the first Instance() call, because the hub reads its switches while it is
    // being created.
    engine::PlayerPrefs::SetInt("IsBannerOpen", 0);
    SDKManager* hub = SDKManager::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject()->GetName(), "SDKManager");
    EXPECT_FALSE(hub->isAdmobBannerOpen) << "the stored 0 wins over the template's value";
    EXPECT_TRUE(hub->isAdmobInterstitialOpen);
    EXPECT_NE(engine::GameObject::Find("FirebaseSington"), nullptr);
    EXPECT_NE(engine::GameObject::Find("IronSourceAdsManagers"), nullptr);
    EXPECT_NE(engine::GameObject::Find("PromotSystemManagers"), nullptr);
    EXPECT_TRUE(PromotSystem::PromotSystemManagers::Instance()->hasSetCountryAndLang);
    EXPECT_FALSE(log().Contains("simulated-app-key")) << "the app key is never logged";

    // Adds a second hub by hand; no step follows, so the copy must be gone by the time
    // AddComponent returns, and Instance() must still give the first.
    engine::GameObject* second = engine::GameObject::Create("Second");
    second->AddComponent<SDKManager>();
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr) << "a later copy goes at once";
    EXPECT_EQ(SDKManager::Instance(), hub);
}

TEST_F(SDKManagerTest, RewardsPayTheLatestTargetOnly) {
    SDKManager* hub = SDKManager::Instance();
    Payee* a = MakePayee("A");
    Payee* b = MakePayee("B");
    // No time has been stepped yet, so no video is loaded and the request is turned down with a
    // log line.
    hub->WatchRewardAd(a);
    EXPECT_TRUE(log().Contains("ignore WatchRewardAd action while reward ad didn't ready yet."));
    Step(0.25f, 5);
    ASSERT_TRUE(hub->IsRewardAdReady());
    hub->WatchRewardAd(a);
    // Comes before any step, while the video asked for by the first target is still running. The
    // hub keeps one target, so this request replaces it and the single video pays only the second.
    hub->WatchRewardAd(b);
    Step(0.25f, 13);  // 3 s on screen, paid before the close
    EXPECT_EQ(a->paid, 0);
    EXPECT_EQ(b->paid, 1);

    Step(0.25f, 5);  // the next video loads
    ASSERT_TRUE(hub->IsRewardAdReady());
    hub->WatchRewardAd(b);
    // The target goes away between the request and the payment. The hub must notice that at
    // payment time, log the error and not fall back to the earlier target.
    engine::Object::Destroy(b->gameObject());
    Step(0.25f, 13);
    EXPECT_EQ(a->paid, 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Null Error rewardResultMessTarget"));
}

// A handler that throws stays inside the hub, and the watched video is not
// lost: the target's next request pays it without a video, once.
TEST_F(SDKManagerTest, AFailingRewardHandlerIsOwedItsReward) {
    SDKManager* hub = SDKManager::Instance();
    Payee* a = MakePayee("A");
    Payee* other = MakePayee("Other");
    // Makes exactly one payment fail, so the repeated one can succeed.
    a->failures = 1;
    Step(0.25f, 5);
    ASSERT_TRUE(hub->IsRewardAdReady());
    hub->WatchRewardAd(a);
    Step(0.25f, 13);
    EXPECT_EQ(a->paid, 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "A failed to take its reward, kept for its next request: payout broke"));

    hub->WatchRewardAd(other);  // another target is owed nothing: no video is ready yet
    EXPECT_EQ(other->paid, 0);
    // No step has run since the video ended, so this payment can only come from the reward still
    // owed.
    hub->WatchRewardAd(a);
    EXPECT_EQ(a->paid, 1) << "paid at once, without another video";
    hub->WatchRewardAd(a);
    EXPECT_EQ(a->paid, 1) << "owed once only";
}

TEST_F(SDKManagerTest, InterstitialsByPosition) {
    SDKManager::Instance();
    Step(0.25f, 5);  // the network's interstitial has loaded
    auto* network = ads::SimulatedAdNetwork::Get();
    ASSERT_TRUE(network->IsInterstitialReady());

    // No promotion server: the splash position is refused outright.
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::SplashScreen, false);
    EXPECT_EQ(network->interstitialsShown(), 0);
    // A refused position does not raise its counter either: the key was never written.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SplashScreen interstitial popup times {0}"));

    SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GamePlay, false);
    EXPECT_EQ(network->interstitialsShown(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GamePlay interstitial popup times {0}"), 1);

    // With the switch off the count still rises, but nothing shows.
    Step(0.25f, 12);
    SDKManager::Instance()->CloseAdMobeInterstitialAllTheTime();
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GameFail, false);
    // Still the one interstitial from GamePlay, although the GameFail counter below has gone up.
    EXPECT_EQ(network->interstitialsShown(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GameFail interstitial popup times {0}"), 1);
    // Closing also stores the switch as 0; the default of 1 makes a missing key fail.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsInterstitialOpen", 1), 0);
}

TEST_F(SDKManagerTest, WithoutItsTemplateTheHubIsBare) {
    // Points the resources at an empty folder before the hub is first asked for, so no template is
    // found. The hub must still be made, with the banner switch on and no publisher details.
    engine::Resources::SetRoot((dataDir() / "empty").string());
    SDKManager* hub = SDKManager::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->isAdmobBannerOpen);
    EXPECT_FALSE(hub->publisherInfos);
    hub->OpenTwitter();  // counted, nothing to open
    hub->ResetRateme();
    EXPECT_FALSE(hub->IsRatemeDisabled());
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
    EXPECT_FALSE(hub->IsRewardAdReady()) << "no wrapper: nothing is ready";
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no stored template \"IronSourceAdsManagers\""));
}

TEST_F(SDKManagerTest, SocialLinksAreCountedAndOpened) {
    Step(0.25f, 44);  // past the start-up hold
    SDKManager* hub = SDKManager::Instance();
    hub->OpenTwitter();
    hub->OpenFacebook();
    // Compares the whole list, so each link must send exactly one event, in the order of the
    // calls.
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"OpenTwitterWebsite", "OpenFacebookWebsite"}));
    EXPECT_EQ(engine::Application::OpenedUrls(),
              (std::vector<std::string>{"https://microblog.example.org/examplegames",
                                        "https://social.example.org/examplegames"}));
}

TEST_F(SDKManagerTest, TimeHelpers) {
    using engine::DateTime;
    const DateTime t = DateTime::Utc(2024, 3, 5, 7, 8, 9, 10);
    // Month, day and time are padded to two digits and milliseconds to three, so 4 ms reads
    // ".004". The year is not padded: 987 stays three digits long.
    EXPECT_EQ(SDKManager::DateTimeToFullString(t), "2024/03/05 07:08:09.010");
    EXPECT_EQ(SDKManager::DateTimeToFullString(DateTime::Utc(2024, 1, 9, 7, 8, 9, 4)), "2024/01/09 07:08:09.004");
    EXPECT_EQ(SDKManager::DateTimeToFullString(DateTime::Utc(987, 12, 31, 23, 59, 59, 999)), "987/12/31 23:59:59.999");
    // Part seconds are cut off toward zero: 1.9 s gives 1 and -1.9 s gives -1, where rounding down
    // would give -2.
    const struct {
        DateTime now, start;
        int64_t seconds;
    } spans[] = {
        {t, t, 0},
        {t, DateTime::FromUnixMilliseconds(t.unixMilliseconds + 1900), -1},
        {DateTime::FromUnixMilliseconds(t.unixMilliseconds + 1900), t, 1},
        {DateTime::Utc(1970, 1, 2), DateTime::Utc(1970, 1, 1), 86400},
    };
    for (const auto& span : spans) EXPECT_EQ(SDKManager::TotalSecondFormTimeStart(span.now, span.start), span.seconds);
    // With one argument the seconds are counted from the start of 1970 in UTC, and the 10 ms are
    // dropped. Without arguments, the calendar clock supplies the time, which is why it is fixed
    // to the same moment next.
    EXPECT_EQ(SDKManager::TotalSecondFormTimeStart(t), 1709622489);
    engine::CalendarClock::Get()->SetFixed(t.unixMilliseconds);
    EXPECT_EQ(SDKManager::TotalSecondFormTimeStart(), 1709622489);

    auto* payee = MakePayee("Mover");
    payee->transform()->SetPosition({1, 2, 3});
    // Replaces x and keeps y and z, so (1, 2, 3) becomes (-4, 2, 3).
    HalvikComponentEx::SetPX(payee, -4);
    EXPECT_EQ(payee->transform()->position(), engine::Vector3(-4, 2, 3));
}

TEST_F(SDKManagerTest, TheHousePickFavoursTheOtherKindFiftyOneTimesInAHundred) {
    using T = SDKManager::InterstitialAdsType;
    struct Case {
        T start;
        bool h, f;
        T always;  // the only outcome, or InterstitialAd for "varies"
    };
    // Cases with a certain outcome: an InterstitialAd is left alone even with both flags set, a
    // house kind stays when neither flag is set, and it switches when only the other kind's flag
    // is set.
    const Case fixed[] = {
        {T::InterstitialAd, true, true, T::InterstitialAd},  // no draw
        {T::InterstitialHouseAd, false, false, T::InterstitialHouseAd},
        {T::InterstitialHouseAd, false, true, T::FullScreenInterstitialHouseAd},
        {T::FullScreenInterstitialHouseAd, true, false, T::InterstitialHouseAd},
    };
    for (const Case& c : fixed) {
        // Repeated because the pick may be random; a draw where none is expected would almost
        // surely show within 50 tries.
        for (int i = 0; i < 50; ++i) {
            T t = c.start;
            SDKManager::CheckRandomHouseAdType(t, c.h, c.f);
            EXPECT_EQ(t, c.always);
        }
    }
    int full = 0;
    for (int i = 0; i < 10000; ++i) {
        T t = T::InterstitialHouseAd;
        SDKManager::CheckRandomHouseAdType(t, true, true);
        full += t == T::FullScreenInterstitialHouseAd;
    }
    // 51 percent of 10000 is 5100. The standard deviation is about 50, so a tolerance of 250 is
    // five deviations and a chance failure is very rare.
    EXPECT_NEAR(full, 5100, 250);
}

TEST_F(SDKManagerTest, PublisherAndRatePagesFallBackToTheTemplate) {
    Step(0.25f, 44);
    SDKManager* hub = SDKManager::Instance();
    auto* promot = PromotSystem::PromotSystemManagers::Instance();
    hub->OpenMoreGames(false, MoreGameDialogType::SplashMoreGameList, "");
    EXPECT_EQ(engine::Application::OpenedUrls(),
              std::vector<std::string>{"market://search?q=pub:Example Games"})
        << "no promoted game known: the publisher page";
    EXPECT_TRUE(SentEvents().empty()) << "no key word, no count";
    // The same call with a key word raises the stored tap count to 1 and sends an event that
    // carries the count in its name.
    hub->OpenMoreGames(true, MoreGameDialogType::TapSperatorMoreGame, "settings");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("settings tap times {0}"), 1);
    EXPECT_EQ(SentEvents(), std::vector<std::string>{"settings_tap_times_1"});

    // Promotion is on but names no page of its own, so one page, the template's, must still open.
    promot->promotFlag->enable_promote_other = true;
    engine::Application::ClearOpenedUrls();
    hub->GoToPublisherPage();  // promotion on, no account_url: the template's page
    EXPECT_EQ(engine::Application::OpenedUrls().size(), 1u);

    // A link whose scheme is not on the allow-list. The check belongs to opening: the rate page
    // stays closed, while GetGameMarketUrl still returns the text unchanged. The rate prompt is
    // disabled all the same.
    promot->promotFlag->game_url = "javascript:alert(1)";
    engine::Application::ClearOpenedUrls();
    hub->ShowGameRatePage();
    EXPECT_TRUE(hub->IsRatemeDisabled()) << "never asked again, before the page opens";
    EXPECT_TRUE(engine::Application::OpenedUrls().empty()) << "a server link outside the allow-list is refused";
    EXPECT_EQ(hub->GetGameMarketUrl(), "javascript:alert(1)");
}

TEST_F(SDKManagerTest, ToggleActiveTouchesOnlyADifferentState) {
    engine::GameObject* go = engine::GameObject::Create("Arrow");
    WatchAdButtonWithTwoStates::ToggleActive(go, false);
    EXPECT_FALSE(go->activeSelf());
    // Repeats the state the object already has, which must leave it as it is.
    WatchAdButtonWithTwoStates::ToggleActive(go, false);
    EXPECT_FALSE(go->activeSelf());
    WatchAdButtonWithTwoStates::ToggleActive(nullptr, true);  // skipped
    WatchAdButtonWithTwoStates::ToggleActive(go, true);
    EXPECT_TRUE(go->activeSelf());
}

}  // namespace
}  // namespace sdk_test
