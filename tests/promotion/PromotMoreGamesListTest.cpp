// The more-games list as the splash uses it: with no promotion server the
// show is refused at once; with one, a list that never gets ready closes
// unshown after its real-time time-out; each request gets exactly one
// answer; and the server's flags gate the positions.

#include "promotion/views/PromotMoreGamesList.h"

#include <stdexcept>

#include "engine/time/Time.h"
#include "promotion/core/PromotSystemManagers.h"
#include "promotion/net/PromotServerSettings.h"
#include "support/SystemFixture.h"
#include "ui/time/TimeManager.h"

namespace promotion_test {
namespace {

using PromotSystem::InterstitialAdPosition;
using PromotSystem::PromotMoreGamesList;
using PromotSystem::PromotSystemManagers;

class PromotMoreGamesListTest : public testing_support::SystemFixture {
protected:
    std::vector<std::string> answers;
    PromotMoreGamesList::Action Answer(const char* what) {
        return [this, what] { answers.push_back(what); };
    }
};

TEST_F(PromotMoreGamesListTest, WithoutAServerTheSplashShowIsRefusedAtOnce) {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->gameObject()->GetName(), "PromotMoreGamesList");
    list->InitWithCheckTimeout();
    EXPECT_TRUE(list->gameObject()->activeSelf()) << "active while it waits";
    EXPECT_FALSE(list->rootItem->activeSelf());
    Step(0.25f, 4);
    list->ShowAndCheckAfterTimeout(Answer("success"), Answer("fail"), true, true);
    EXPECT_EQ(answers, std::vector<std::string>{"fail"});
    Step(0.25f, 60);
    EXPECT_EQ(answers, std::vector<std::string>{"fail"}) << "exactly one answer";
    EXPECT_FALSE(PromotMoreGamesList::IsInShowing());
}

TEST_F(PromotMoreGamesListTest, WithAServerAListThatNeverGetsReadyTimesOutInRealTime) {
    PromotSystem::PromotServerSettings settings;
    settings.address = "https://127.0.0.1:9";
    PromotSystem::PromotServerSettings::Install(world(), settings);
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    list->InitWithCheckTimeout();
    TimeManager::SetScale(0.0f);  // the wait counts real time, not the game clock
    Step(0.25f, 8);
    list->ShowAndCheckAfterTimeout(Answer("first success"), Answer("first fail"), true, true);
    list->ShowAndCheckAfterTimeout(Answer("success"), Answer("fail"), true, true);
    Step(0.25f, 31);  // 9.75 s
    EXPECT_TRUE(answers.empty());
    Step(0.25f, 2);
    EXPECT_EQ(answers, std::vector<std::string>{"fail"}) << "the second request replaced the first";

    // A request after the time-out is answered at once.
    list->ShowAndCheckAfterTimeout(Answer("success"), [] { throw std::runtime_error("boom"); }, true, true);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, " Close Game List Fail  Callback Exception : boom"));
}

TEST_F(PromotMoreGamesListTest, WithoutAServerTheSwitchesReadAsOff) {
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(PromotSystemManagers::Instance(), hub);
    hub->Init(" United States ", "");
    EXPECT_EQ(hub->country(), "UnitedStates");
    EXPECT_EQ(hub->lang(), "Unknown");
    EXPECT_FALSE(hub->enableMoreGameInsterstitial()) << "promotion is off until a reply says otherwise";
    EXPECT_TRUE(hub->enableCashAd_RewardVideo());
    EXPECT_FALSE(hub->CheckAllowInterstitialAd(InterstitialAdPosition::SplashScreen));
    EXPECT_TRUE(hub->CheckAllowInterstitialAd(InterstitialAdPosition::GamePlay));
}

}  // namespace
}  // namespace promotion_test
