// The hub's full start and refresh against the simulated server: what is
// asked in which order, the flag's retry, the promoted lists with the
// candidate lists of each kind, installed games replaced from the pages,
// the pages themselves and the broadcasts.

#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "promotion/ChainFixture.h"

namespace {

using namespace PromotSystem;
using promotion_testing::GameRow;

class StartChainTest : public promotion_testing::ChainFixture {};

TEST_F(StartChainTest, FullStartAsksTheFlagFirstAndTheInstallEventOncePerInstallation) {
    PromotSystemManagers* hub = Hub();
    hub->Init("United States", "Chinese Simplified");
    EXPECT_EQ(hub->country(), "UnitedStates");
    EXPECT_EQ(hub->lang(), "ChineseSimplified");
    ASSERT_TRUE(Settle());
    const auto paths = Paths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front(), ServerConnector::getGamePromotFlagAPI);
    for (const char* p : {ServerConnector::sendGameStartEventApi, ServerConnector::sendGameInstalledEventApi,
                          ServerConnector::getPromotGameListAPI, ServerConnector::getGameBroadcastListApi,
                          ServerConnector::getUnPromotGameListAPI})
        EXPECT_EQ(Count(p), 1u) << p;
    auto at = [&](const char* p) { return std::find(paths.begin(), paths.end(), p) - paths.begin(); };
    EXPECT_LT(at(ServerConnector::getPromotGameListAPI), at(ServerConnector::getUnPromotGameListAPI));
    const auto install = Bodies(ServerConnector::sendGameInstalledEventApi);
    EXPECT_NE(install[0].find("\"country\":\"UnitedStates\""), std::string::npos) << install[0];
    EXPECT_NE(install[0].find("\"lang\":\"ChineseSimplified\""), std::string::npos) << install[0];
    EXPECT_NE(install[0].find("\"game_id\":\"g0\""), std::string::npos) << install[0];
    const auto start = Bodies(ServerConnector::sendGameStartEventApi);
    EXPECT_NE(start[0].find("\"bundle\":\"" + engine::Application::identifier() + "\""), std::string::npos);
    EXPECT_NE(start[0].find("\"platform\":\"0\""), std::string::npos) << start[0];
    EXPECT_EQ(engine::PlayerPrefs::GetString("PromotSystem.HasSendInstallEvent"), "True");
    EXPECT_EQ(Ids(hub->promotGames), (std::vector<std::string>{"g1", "g2"}));

    hub->Init("", "");
    EXPECT_EQ(hub->country(), "Unknown");
    EXPECT_EQ(hub->lang(), "Unknown");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count(ServerConnector::sendGameStartEventApi), 2u);
    EXPECT_EQ(Count(ServerConnector::sendGameInstalledEventApi), 1u);
    EXPECT_TRUE(log().Contains("SendGameInstallEventToServer.hasSendInstalledEvent:(True)"));
}

TEST_F(StartChainTest, RefreshKeepsTheFlagAndAsksOnlyTheListsAgain) {
    PromotSystemManagers* hub = Hub();
    hub->Init("DE", "German");
    ASSERT_TRUE(Settle());
    server_->Requests();
    const size_t flags = Count(ServerConnector::getGamePromotFlagAPI);
    hub->Init(false);
    EXPECT_TRUE(hub->promotGames.empty());
    EXPECT_TRUE(hub->enablePromot());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count(ServerConnector::getGamePromotFlagAPI), flags);
    EXPECT_EQ(Count(ServerConnector::sendGameStartEventApi), 1u);
    EXPECT_EQ(Count(ServerConnector::getPromotGameListAPI), 2u);
    EXPECT_EQ(Count(ServerConnector::getGameBroadcastListApi), 2u);
    EXPECT_EQ(Ids(hub->promotGames), (std::vector<std::string>{"g1", "g2"}));
}

TEST_F(StartChainTest, FlagRetryTable) {
    struct Case {
        const char* name;
        std::vector<promosim::ScenarioReply> replies;
        size_t asked;
        bool promotion;
    } cases[] = {
        {"2001 is final", {Reply(R"({"code": "2001", "msg": "unknown game"})")}, 1, false},
        {"two failures", {Reply("down", 500)}, 2, false},
        {"a failure, then the reply", {Reply("down", 500), Reply(kFlag)}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_->SetReplies(ServerConnector::getGamePromotFlagAPI, c.replies);
        const size_t before = Count(ServerConnector::getGamePromotFlagAPI);
        const size_t lists = Count(ServerConnector::getPromotGameListAPI);
        Hub()->Init("DE", "German");
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Count(ServerConnector::getGamePromotFlagAPI) - before, c.asked);
        EXPECT_EQ(Hub()->enablePromot(), c.promotion);
        EXPECT_EQ(Count(ServerConnector::getPromotGameListAPI) - lists, c.promotion ? 1u : 0u);
    }
    EXPECT_EQ(Count(ServerConnector::sendGameStartEventApi), 1u) << "only a flag reply starts the events";
}

TEST_F(StartChainTest, PromotedListsAndTheCandidatesOfEachKind) {
    struct Case {
        const char* name;
        std::vector<GameRow> special, inner, ext;
        std::vector<std::string> promoted, interstitial, fullScreen, video;
    } cases[] = {
        {"special games only", {{"s1"}}, {{"i1"}}, {{"e1"}}, {"s1"}, {}, {}, {"s1"}},
        {"inner then ext; none marked, all candidates",
         {},
         {{"i1", false, {0, 1}}, {"i2"}},
         {{"e1", false, {0, 3}}},
         {"i1", "i2", "e1"},
         {"i1"},
         {"e1"},
         {"i1", "i2", "e1"}},
        {"marked interstitial games only",
         {},
         {{"i1", true, {0, 1, 3}}, {"i2", false, {0, 1, 3}}},
         {{"e1", true, {0, 1}}},
         {"i1", "i2", "e1"},
         {"i1", "e1"},
         {"i1"},
         {"i1", "e1"}},
    };
    PromotSystemManagers* hub = Hub();
    hub->promotInterstitialResourceTypes = {PromotResourceType::InterstitialHouseAd};
    hub->promotFullScreenInterstitialResourceTypes = {PromotResourceType::FullScreenHouseAd};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Promoted(c.special, c.inner, c.ext);
        hub->Init("DE", "German");
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Ids(hub->promotGames), c.promoted);
        EXPECT_EQ(Ids(hub->promotInterstitialGames), c.interstitial);
        EXPECT_EQ(Ids(hub->promotFullScreenInterstitialGames), c.fullScreen);
        EXPECT_EQ(Ids(hub->promotVideoGames), c.video);
    }
}

TEST_F(StartChainTest, TwoOfFiveInstalledAreReplacedFromTheFirstPage) {
    PromotSystemManagers* hub = Hub();
    hub->promotListResourceTypes = {PromotResourceType::Icon};
    hub->promotListReplaceRequireResourceTypes = {PromotResourceType::Icon};
    hub->promotInterstitialResourceTypes = {};
    Promoted({}, {{"p1"}, {"p2"}, {"p3"}, {"p4"}, {"p5"}});
    Installed({"p2", "p4", "u1"});
    Pages({{{"u1"}, {"u2"}, {"u3"}, {"u4"}}});
    Answer(ServerConnector::getGameResourceListAPI,
           R"({"code": "0000", "msg": "ok", "results": [
                {"game_id": "u2", "resources": [{"resource_id": "u2-new", "resource_type": "0", "name": "n.png", "url": "x"}]},
                {"game_id": "u3", "resources": []}]})");
    std::vector<std::vector<std::string>> answers;
    hub->GetPromotGameInfos(owner_->gameObject(), [&](const std::vector<PromotGamePtr>* games) {
        answers.push_back(Ids(*games));
    });
    hub->Init("DE", "German");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(answers.empty()) << "waiting requests are dropped by a start";
    hub->GetPromotGameInfos(owner_->gameObject(), [&](const std::vector<PromotGamePtr>* games) {
        answers.push_back(Ids(*games));
    });
    EXPECT_EQ(Ids(hub->promotGames), (std::vector<std::string>{"p1", "p3", "p5", "u2"}));
    EXPECT_EQ(hub->promotGames.back()->resources.front()->resource_id, "u2-new");
    EXPECT_TRUE(hub->promotGames_Installed.empty());
    EXPECT_TRUE(hub->promotGames_Addition.empty());
    EXPECT_EQ(Ids(hub->unPromotGames), (std::vector<std::string>{"u4", "u3"}));
    EXPECT_EQ(Ids(hub->promotInterstitialGames), (std::vector<std::string>{"p1", "p3", "p5"}))
        << "replacements join no candidate list";
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], Ids(hub->promotGames));
    const auto asked = Bodies(ServerConnector::getGameResourceListAPI);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("\"u2\""), std::string::npos);
    EXPECT_NE(asked[0].find("\"u3\""), std::string::npos);
    EXPECT_EQ(asked[0].find("\"u1\""), std::string::npos) << "installed games never replace";
}

TEST_F(StartChainTest, AFailedReplacementPutsTheGamesBackInFront) {
    PromotSystemManagers* hub = Hub();
    Promoted({}, {{"p1"}, {"p2"}});
    Installed({"p1"});
    Pages({{{"u1"}, {"u2"}}});
    Answer(ServerConnector::getGameResourceListAPI, "down", 500);
    hub->Init("DE", "German");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Ids(hub->promotGames), (std::vector<std::string>{"p2"}));
    EXPECT_EQ(Ids(hub->unPromotGames), (std::vector<std::string>{"u1", "u2"}));
    EXPECT_EQ(Ids(hub->promotGames_Installed), (std::vector<std::string>{"p1"}));
    EXPECT_TRUE(hub->promotGames_Addition.empty());
}

TEST_F(StartChainTest, BroadcastsAreSortedWithoutThisGameAndNeedZoneAndLanguage) {
    auto broadcast = [](const char* id, int sort, const char* gameId) {
        std::string game = gameId ? std::string(R"(, "type": "1", "game": {"game_id": ")") + gameId +
                                        R"(", "name": "G", "url": "https://play.google.com/store/apps/details?id=com.example.)" +
                                        gameId + "\"}"
                                  : std::string(R"(, "type": "0")");
        return std::string(R"({"id": ")") + id + R"(", "content": "text", "sort": )" + std::to_string(sort) + game + "}";
    };
    Answer(ServerConnector::getGameBroadcastListApi, R"({"code": "0000", "msg": "ok", "result": [)" +
                                                         broadcast("b3", 3, nullptr) + "," + broadcast("b1", 1, "g7") +
                                                         "," + broadcast("own", 0, "g0") + "," +
                                                         broadcast("b2", 2, nullptr) + "]}");
    PromotSystemManagers* hub = Hub();
    hub->Init(true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count(ServerConnector::getGameBroadcastListApi), 0u);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Require  Call  SetCountryAndLang Method"));
    hub->Init("DE", "German");
    ASSERT_TRUE(Settle());
    std::vector<std::string> ids;
    for (const auto& b : hub->promotBroadcasts()->result) ids.push_back(b->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"b1", "b2", "b3"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Cull target Broadcast Game is current runing game:"));
    EXPECT_NE(Bodies(ServerConnector::getGameBroadcastListApi)[0].find("\"lang\":\"German\""), std::string::npos);
}

}  // namespace
