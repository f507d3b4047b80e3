// Event names built from words and cleaned, counts kept under their raw
// pattern, and the start-up hold that sends early events about eleven
// seconds in, across a scene change.

#include "sdk/analytics/AnalyticsEvent.h"

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "sdk/analytics/FirebaseSington.h"
#include "sdk/hub/SdkSettings.h"
#include "tween/Tweening.h"
#include "SdkFixture.h"

namespace sdk_test {
namespace {

class AnalyticsEventTest : public SdkFixture {
protected:
    // Past the start-up hold, so events go out at once.
    void PastTheHold() { Step(0.25f, 44); }
};

TEST_F(AnalyticsEventTest, NamesAreBuiltAndCleaned) {
    PastTheHold();
    AnalyticsEvent::LogUnlockItemClickEvent("Vehicle", "", "ByCoins");
    AnalyticsEvent::LogEventName(std::vector<std::string>{"Unlock", "", "", "ByCoins", "Clicked"});
    AnalyticsEvent::LogEventName(std::vector<std::string>{"HouseAdBanner", "", "Show"});
    AnalyticsEvent::LogEventName(std::vector<std::string>{"Tail", ""});
    AnalyticsEvent::LogEventName("  2nd try  ");
    AnalyticsEvent::LogEventName("   ");
    AnalyticsEvent::LogUnlockGameModeShowMenu("Race", "ByCoins");
    AnalyticsEvent::LogUnlockItemSuccessEvent("Map", "city", "ByWatch Ad");
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{
                                "Unlock_Vehicle_ByCoins_Clicked", "Unlock_ByCoins_Clicked",
                                "HouseAdBanner_Show", "Tail", "Event_2nd_try",
                                "GameModeRace_ByCoins_Show_Menu", "Unlock_Map_city_ByWatch_Ad_Success"}));
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 2u) << testing::PrintToString(errors);
    EXPECT_EQ(errors[0].rfind("Event Name Start with letter, change from 2nd_try to Event_2nd_try --> ", 0), 0u);
    EXPECT_EQ(errors[1].rfind("Error Empty Event Name. ", 0), 0u);
}

TEST_F(AnalyticsEventTest, CountsLiveUnderTheRawPattern) {
    PastTheHold();
    AnalyticsEvent::LogEventCount("exit page display times {0}");
    AnalyticsEvent::LogEventCount("exit page display times {0}");
    AnalyticsEvent::LogEventCount("rate tap");
    AnalyticsEvent::LogEventCount("odd {1} and {0}");  // only the literal {0} is filled in
    AnalyticsEvent::LogEventCount("");
    AnalyticsEvent::LogEventCount("", "display");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("exit page display times {0}"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rate tap"), 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(""));
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"exit_page_display_times_1", "exit_page_display_times_2",
                                                      "rate_tap_1", "odd_{1}_and_1"}));
}

TEST_F(AnalyticsEventTest, EarlyEventsWaitOutTheHoldEvenAcrossTheSceneClear) {
    Step(0.25f, 14);  // 3.5 s in
    AnalyticsEvent::LogEventName("early");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, " delay 7.5s action bacause too early whill cause crash"));
    Step(0.25f);  // the bootstrap starts its check; held events also wait for its answer
    for (int i = 0; i < 400 && !FirebaseSington::Sington()->dependencyCheckAnswered(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    tween::Clear();  // what a scene change through the overlay does
    engine::SceneManager::LoadScene("Help");
    Step(0.25f, 27);  // 10.5 s
    EXPECT_TRUE(SentEvents().empty());
    Step(0.25f, 4);  // 11.5 s
    EXPECT_EQ(SentEvents(), std::vector<std::string>{"early"});
    log().Clear();
    AnalyticsEvent::LogEventName("late");
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"early", "late"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(AnalyticsEventTest, SampleNamesGoToTheErrorLog) {
    auto* events = engine::GameObject::Create("Events")->AddComponent<AnalyticsEvent>();
    events->LogSampleAnalytics();
    auto errors = Errors();
    ASSERT_EQ(errors.size(), analytics::kStandardNames.size());
    EXPECT_EQ(errors.front(), "EventLevelUp\xEF\xBC\x9Alevel_up");
    EXPECT_EQ(errors.back(), "UserPropertySignUpMethod\xEF\xBC\x9Asign_up_method");
}

TEST_F(AnalyticsEventTest, TheBootstrapSetsUpFromItsOwnThreadAndLogsOnTheMainOne) {
    SdkSettings s;
    s.analyticsUserId = "p-9";
    SdkSettings::Install(world(), s);  // read when the bootstrap starts
    FirebaseSington* bootstrap = FirebaseSington::Sington();
    for (int i = 0; i < 400 && !bootstrap->firebaseInitialized(); ++i) {
        Step(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(bootstrap->firebaseInitialized());
    EXPECT_EQ(bootstrap->dependencyStatus(), analytics::DependencyStatus::Available);
    Step(0.01f);
    auto* client = analytics::RecordingAnalyticsClient::Get();
    EXPECT_EQ(client->userId(), "p-9");
    EXPECT_EQ(client->userProperty("sign_up_method"), "Google");
    EXPECT_EQ(client->sessionTimeoutMilliseconds(), 30 * 60 * 1000);
    EXPECT_EQ(log().Lines(), (std::vector<std::string>{"Enabling data collection.", "Set user properties."}));
}

}  // namespace
}  // namespace sdk_test
