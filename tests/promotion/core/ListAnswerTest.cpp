// What the hub answers views: pages of the other games from an index (with
// the end mark), the promoted list once known, dropped and throwing
// requesters, the pages asked from the server, and the seeded picks of
// games and broadcasts.

#include <map>
#include <stdexcept>

#include "engine/random/Random.h"
#include "promotion/ChainFixture.h"

namespace {

using namespace PromotSystem;
using promotion_testing::GameRow;

// Asks the hub for game lists, pages and picks the way a view does and records what comes back. A
// request that can be met is answered within the call; otherwise it waits in the hub's queue until
// games arrive or a later request sets off the answers. Some tests fill the hub's lists by hand,
// others script a row of server replies that are used up in order, so the number of requests made
// tells which reply a step saw. The last tests check the choice of a single game or broadcast,
// where the one shown before is passed in to be avoided.
class ListAnswerTest : public promotion_testing::ChainFixture {
protected:
    struct Answers {
        std::vector<std::vector<std::string>> lists;
        int ends = 0;
    };
    // A list pointer is an answer and a null pointer is the end mark. The answers are captured by
    // reference, so they must outlive the request.
    GetGameInfoRequest::Callback Into(Answers& a) {
        return [&a](const std::vector<PromotGamePtr>* games) {
            if (games)
                a.lists.push_back(Ids(*games));
            else
                ++a.ends;
        };
    }
    // The upper bound is left out: Names(10, 20) gives u10 to u19.
    std::vector<std::string> Names(int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i < to; ++i) out.push_back("u" + std::to_string(i));
        return out;
    }
    // 25 other games held, pages of ten, the end reached.
    PromotSystemManagers* Held() {
        PromotSystemManagers* hub = Hub();
        hub->promotFlag->enable_promote_other = true;
        for (const auto& id : Names(0, 25)) {
            auto g = std::make_shared<PromotResponseGameInfoAndResource>();
            g->game_id = id;
            hub->unPromotGames.push_back(g);
        }
        hub->unPromotGamesPageElementCount = 10;
        // A page number of -1 means that the end was reached, so the 25 held games are all there
        // are and nothing needs asking from the server.
        hub->unPromotGamesCurrentPage = -1;
        return hub;
    }
};

TEST_F(ListAnswerTest, PagesFromAnIndexWithTheEndMark) {
    // From index 10 a page reaches 20, short of the 25 held, so no end mark follows. From 20 it
    // would reach 30, so the five games u20 to u24 come with the mark. From 25 or beyond the list
    // is empty, but it is still delivered before the mark.
    struct Case {
        int index;
        std::vector<std::string> games;
        int ends;
    } cases[] = {
        {0, Names(0, 10), 0},
        {10, Names(10, 20), 0},
        {20, Names(20, 25), 1},
        {25, {}, 1},
        {40, {}, 1},
    };
    PromotSystemManagers* hub = Held();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Answers a;
        auto request = hub->GetUnPromotGameInfos(owner_->gameObject(), Into(a), c.index);
        ASSERT_EQ(a.lists.size(), 1u);
        EXPECT_EQ(a.lists[0], c.games);
        EXPECT_EQ(a.ends, c.ends);
        // The answer is complete when the call returns; no frame has to run in between.
        EXPECT_TRUE(request->isDone());
    }
    EXPECT_TRUE(hub->cacheGetUnPromotGameInfosCallbacks.empty());
}

TEST_F(ListAnswerTest, ADeadRequesterIsDroppedAndAThrowingOneLeavesTheNextAnswered) {
    PromotSystemManagers* hub = Hub();
    hub->promotFlag->enable_promote_other = true;
    engine::GameObject* gone = engine::GameObject::Create("gone");
    Answers dead, after;
    hub->GetPromotGameInfos(gone, Into(dead));
    hub->GetPromotGameInfos(owner_->gameObject(), [](const std::vector<PromotGamePtr>*) {
        throw std::runtime_error("boom");
    });
    hub->GetPromotGameInfos(owner_->gameObject(), Into(after));
    EXPECT_EQ(hub->cacheGetPromotGameInfosCallbacks.size(), 3u) << "nothing promoted yet";
    // Destroyed at once and not at the end of the frame, so the requester is already gone when the
    // queue is worked through.
    engine::Object::DestroyImmediate(gone);
    hub->promotGames.push_back(ReadyGame("g1"));
    // This fourth request sets off the three waiting ones: the dead requester is skipped, the
    // throwing one is logged, and "after" is answered twice, for its queued request and for this
    // one.
    hub->GetPromotGameInfos(owner_->gameObject(), Into(after));
    EXPECT_TRUE(dead.lists.empty());
    EXPECT_EQ(after.lists, (std::vector<std::vector<std::string>>{{"g1"}, {"g1"}}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Invoke PromotGameInfosCallback Error:boom"));
    EXPECT_TRUE(hub->cacheGetPromotGameInfosCallbacks.empty());

    hub = Held();
    hub->GetUnPromotGameInfos(owner_->gameObject(), [](const std::vector<PromotGamePtr>*) {
        throw std::runtime_error("bang");
    }, 0);
    Answers next;
    hub->GetUnPromotGameInfos(owner_->gameObject(), Into(next), 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Invoke UnPromotGameInfosCallBack Error:bang"));
    // The exception is caught inside the hub, so it neither reaches the caller nor blocks the next
    // request.
    EXPECT_EQ(next.lists.size(), 1u);
}

TEST_F(ListAnswerTest, PagesFromTheServerEmptyFilteredFailedAndTheEnd) {
    PromotSystemManagers* hub = Hub();
    // A game must have an icon to be kept, and the two games of the first page only carry a
    // resource of another type.
    hub->unPromotResourceTypes = {PromotResourceType::Icon};
    // Page 1: every game lacks an icon, so page 2 is asked at once; page 2
    // fails; the next request asks page 2 again, which is the empty end.
    server_->SetReplies(ServerConnector::getUnPromotGameListAPI,
                        {Reply(R"({"code": "0000", "msg": "ok", "games": )" +
                               promotion_testing::GamesJson({{"x1", false, {1}}, {"x2", false, {1}}}, media()) + "}"),
                         Reply("down", 500), Reply(R"({"code": "0000", "msg": "ok", "games": []})")});
    hub->Init("DE", "German");
    ASSERT_TRUE(Settle());
    // Two requests without any caller: the filtered first page led straight to the second, and its
    // failure stopped the chain.
    EXPECT_EQ(Count(ServerConnector::getUnPromotGameListAPI), 2u);
    EXPECT_EQ(hub->unPromotGamesCurrentPage, 2) << "a failed page keeps its number";
    // The page size comes from the two games the server sent, not from the none that passed the
    // filter.
    EXPECT_EQ(hub->unPromotGamesPageElementCount, 2);
    EXPECT_TRUE(hub->unPromotGames.empty());
    Answers a;
    // With no games held, this request makes the hub ask for page 2 again; the empty reply is the
    // end, so the caller gets one empty list and one end mark.
    hub->GetUnPromotGameInfos(owner_->gameObject(), Into(a), 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count(ServerConnector::getUnPromotGameListAPI), 3u);
    EXPECT_TRUE(hub->HasReachUnPromotListEnd());
    EXPECT_EQ(a.lists, (std::vector<std::vector<std::string>>{{}}));
    EXPECT_EQ(a.ends, 1);
    // Once the end is known, a further request is refused before it reaches the server, so the
    // count stays at three.
    hub->RequestUnPromotListFromServer();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "RequestUnPromotListFail:Has Reach The End"));
    EXPECT_EQ(Count(ServerConnector::getUnPromotGameListAPI), 3u);
}

TEST_F(ListAnswerTest, AFailedFirstPageIsAskedAgainByTheNextCaller) {
    server_->SetReplies(ServerConnector::getUnPromotGameListAPI,
                        {Reply("down", 500), Reply(R"({"code": "0000", "msg": "ok", "games": )" +
                                                   promotion_testing::GamesJson({{"u1"}, {"u2"}}, media()) + "}")});
    PromotSystemManagers* hub = Hub();
    hub->Init("DE", "German");
    ASSERT_TRUE(Settle());
    // A size of -1 shows that no page has arrived yet, as the failed reply gave nothing to
    // measure.
    EXPECT_EQ(hub->unPromotGamesPageElementCount, -1);
    Answers a;
    hub->GetUnPromotGameInfos(owner_->gameObject(), Into(a), 0);
    ASSERT_TRUE(Settle());
    // Asserted first, because the next line reads element 0.
    ASSERT_FALSE(a.lists.empty());
    EXPECT_EQ(a.lists[0], (std::vector<std::string>{"u1", "u2"}));
}

TEST_F(ListAnswerTest, AFlagAskedWhileAPageIsInFlightWaitsForItsOwnOutcome) {
    PromotSystemManagers* hub = Hub();
    hub->Init("DE", "German");
    ASSERT_TRUE(Settle());
    promosim::ScenarioReply held = Reply(R"({"code": "0000", "msg": "ok", "games": []})");
    // The server keeps this reply back until it is released, which holds the page request in
    // flight for as long as the test needs.
    held.hold = true;
    server_->SetReplies(ServerConnector::getUnPromotGameListAPI, {held});
    hub->unPromotGamesCurrentPage = 2;
    hub->RequestUnPromotListFromServer();
    // The start made one page request, so a count of two means the held one has reached the
    // server.
    ASSERT_TRUE(RunUntil([&] { return Count(ServerConnector::getUnPromotGameListAPI) == 2; }));
    const size_t flags = Count(ServerConnector::getGamePromotFlagAPI);
    hub->RequestPromotFlagFromServer();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "RequestPromotFlagFail:Wait For Last One Request"));
    // The refused call is not booked as a retry; it is made up for when the page's outcome is in.
    EXPECT_FALSE(hub->hasRetryRequestPromotFlag);
    server_->ReleaseHeld();
    ASSERT_TRUE(Settle());
    // Measured against the count taken before the call, so the flag requests of the start do not
    // matter.
    EXPECT_EQ(Count(ServerConnector::getGamePromotFlagAPI) - flags, 1u) << "no second flag request";
    EXPECT_EQ(Count(ServerConnector::getPromotGameListAPI), 2u) << "the reply started the chain once";
}

TEST_F(ListAnswerTest, SeededPicksAvoidTheGameShownBefore) {
    PromotSystemManagers* hub = Hub();
    hub->promotFlag->enable_promote_other = true;
    auto a = ReadyGame("a"), b = ReadyGame("b"), c = ReadyGame("c");
    hub->promotGames = {a, b};
    // Repeated because a single draw could be right by luck; a pick that ignored the avoided game
    // would pass all twenty only about once in a million runs.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(hub->GetPromotBannerInfo(a), b);
    hub->promotGames = {a};
    // Emptied along with the change of list, so the pick cannot fall back on a ready game from the
    // earlier pair.
    hub->promotBannerResourceReadyGames.clear();
    EXPECT_EQ(hub->GetPromotBannerInfo(a), a) << "a single game even when avoided";
    hub->promotGames = {a, b, c};
    // A fixed seed makes the draws repeatable. Three equally likely games in 3000 draws average
    // 1000 each with a spread of about 26, so 120 leaves ample room while still catching a
    // lopsided pick.
    engine::Random::InitState(7);
    std::map<std::string, int> picks;
    for (int i = 0; i < 3000; ++i) ++picks[hub->GetPromotBannerInfo(nullptr)->game_id];
    for (const auto& [id, n] : picks) EXPECT_NEAR(n, 1000, 120) << id;
    // Nothing ready and readiness not required: a pick from the whole list.
    auto cold = std::make_shared<PromotResponseGameInfoAndResource>(*a);
    // A copy of a ready game with another id and no resources, so the icon required below can
    // never be ready.
    cold->game_id = "cold";
    cold->resources.clear();
    hub->promotInterstitialGames = {cold};
    hub->promotInterstitialResourceTypes = {PromotResourceType::Icon};
    EXPECT_EQ(hub->GetPromotInterstitialInfo(false, nullptr), cold);
    // When readiness is required there is no fallback to the whole list, and callers must expect
    // null.
    EXPECT_EQ(hub->GetPromotInterstitialInfo(true, nullptr), nullptr);
}

TEST_F(ListAnswerTest, TheBroadcastPickKeepsReadyKindsInOrderAndWraps) {
    PromotSystemManagers* hub = Hub();
    EXPECT_EQ(hub->GetPromotBroadcastInfo(nullptr, nullptr), nullptr) << "the empty record of a start";
    auto make = [](const char* id, const char* content, const char* image) {
        auto b = std::make_shared<PromotResponseBroadcastInfo>();
        b->id = id;
        b->content = content;
        b->image = image;
        return b;
    };
    auto mediaOnly = make("A", "", "https://127.0.0.1:9/a.png");
    auto textOnly = make("B", "text", "");
    auto both = make("C", "text", "https://127.0.0.1:9/c.png");
    auto record = std::make_shared<PromotResponseBodyGameBroadcasts>();
    record->result = {mediaOnly, textOnly, both};
    // The record is built by hand, so this step must follow once the result list is complete and
    // before the hub picks from it.
    record->ExplainValues();
    hub->_promotBroadcasts = record;
    // A, which has a picture but no text, stands first in the record yet is passed over. From
    // there the picks go B, then C after B, then back to B after C.
    EXPECT_EQ(hub->GetPromotBroadcastInfo(nullptr, nullptr), textOnly);
    EXPECT_EQ(hub->GetPromotBroadcastInfo(textOnly, nullptr), both);
    EXPECT_EQ(hub->GetPromotBroadcastInfo(both, nullptr), textOnly);
    const std::vector<PromotBroadcastType> mediaTypes{PromotBroadcastType::TextAndMedia};
    // The type filter leaves C alone, so moving on from C wraps round to C itself.
    EXPECT_EQ(hub->GetPromotBroadcastInfo(both, &mediaTypes), both) << "one kept: it, even when shown before";
}

}  // namespace
