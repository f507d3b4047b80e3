// The hub's statistics and click tracking against the simulated server on
// the manual clock: batch timing, failed batches, impressions, the copied
// media ids, favourite tags, first and each clicks with their stored
// records, broadcast clicks and the inner-install report.

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "promotion/ChainFixture.h"
#include "promotion/cache/PromotPlayerPrefs.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace {

using namespace PromotSystem;

// Drives a started hub by hand: SetUp waits until both promoted games are listed and the requests
// die down, then gives the tests one card showing g1 with media id r1. Tests click through hub_,
// move the engine clock with At, and read the result from the server's request counts and bodies,
// the hub's queues and the stored records. The engine clock and real time run apart here: Wait and
// Quiet spend real time for replies, At spends engine time for timers.
class StatisticsTest : public promotion_testing::ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        hub_ = Hub();
        hub_->Init("DE", "German");
        EXPECT_TRUE(Wait([&] { return hub_->promotGames.size() == 2; }));
        EXPECT_TRUE(Quiet());
        card_ = engine::GameObject::Create("card")->AddComponent<PromotDetailFillItem>();
        Show(hub_->promotGames[0], {"r1"});
    }
    // Changes the one shared card in place. Entries queued before the call must therefore hold
    // their own copy of the ids, which the media id test relies on.
    void Show(const PromotGamePtr& game, std::vector<std::string> ids) {
        card_->gameInfo = game;
        card_->resource_ids = std::move(ids);
    }
    // Frames of a millisecond, so the clock hardly moves while replies come.
    template <class F>
    bool Wait(F done) {
        // The limit is measured in real time because replies arrive in real time; an engine-time
        // limit would depend on how many frames were stepped.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Step(0.001f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asks once more instead of returning true, so a timeout yields false unless the condition
        // came true at the very end. A condition that counts its own calls, as in Quiet, gets one
        // extra call here.
        return done();
    }
    // Holds once the number of requests has stayed the same for 101 looks in a row. Starting last
    // at the largest size_t makes the first look count as a change, even with no requests at all.
    // It costs about 0.1 s of engine time, which tests near a timer must leave room for. It
    // watches requests, not replies, so a held reply does not keep it waiting.
    bool Quiet() {
        size_t last = static_cast<size_t>(-1);
        int still = 0;
        return Wait([&] {
            size_t n = server_->Requests().size();
            still = n == last ? still + 1 : 0;
            last = n;
            return still > 100;
        });
    }
    // Frames are at most a quarter second, as the engine clamps longer ones.
    void At(float t) {
        // Takes an absolute engine time, not a delay. From 0.6 s before t the steps are 0.25, 0.25
        // and about 0.1001; the small extra carries the clock past t, so the loop can't hang on a
        // remainder too small to change a float.
        for (float now = engine::Time::unscaledTime(); now < t; now = engine::Time::unscaledTime())
            Step(std::min(0.25f, t - now + 0.0001f));
        Quiet();
    }
    PromotSystemManagers* hub_ = nullptr;
    PromotDetailFillItem* card_ = nullptr;
};

// The rows pin both limits with a margin of about a second: the first batch leaves at 5, so the
// timer is due at 125 and is checked at 124 and 126, while a click at 66 falls just after the
// minute that ends at 65.
TEST_F(StatisticsTest, ClickBatchTimingTable) {
    struct Case {
        const char* name;
        std::vector<float> clicks;
        float checkAt;
        size_t batches;
    } cases[] = {
        {"a first click goes at once", {5}, 6, 1},
        {"a second click waits for the timer", {5, 30}, 124, 1},
        {"the timer sends it 120 s after the first batch", {5, 30}, 126, 2},
        {"or a click once the minute is over", {5, 30, 66}, 67, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hub is started and left to settle before base and before are read, so that the row's
        // times and its batch count begin from a hub at rest.
        hub_->Init(false);
        EXPECT_TRUE(Quiet());
        const float base = engine::Time::unscaledTime();
        const size_t before = Count(ServerConnector::sendResourceClickEventApi);
        for (float t : c.clicks) {
            At(base + t);
            hub_->AddClickEvent(card_);
        }
        At(base + c.checkAt);
        EXPECT_EQ(Count(ServerConnector::sendResourceClickEventApi) - before, c.batches);
        // Clears the send time this row left behind, so it can't hold back the first click of the
        // next row, which has to go at once.
        hub_->nextSendClickEventTime = 0;
    }
    // The last batch comes from the last row and carries the clicks made at 30 and 66. Two clicks
    // on the same card stay two entries; equal ones are not merged.
    const auto batches = Bodies(ServerConnector::sendResourceClickEventApi);
    EXPECT_NE(batches.back().find(R"({"game_id":"g1","resource_ids":["r1"]},{"game_id":"g1","resource_ids":["r1"]})"),
              std::string::npos)
        << batches.back();
}

// The click on g1 goes out at once and fails; the click on g2 is queued while that batch is still
// in flight. The failed entry is put back behind it, which gives g2, g1.
TEST_F(StatisticsTest, AFailedBatchGoesAgainAfterTheEntriesQueuedMeanwhile) {
    Answer(ServerConnector::sendResourceClickEventApi, "down", 500);
    hub_->AddClickEvent(card_);
    Show(hub_->promotGames[1], {"r2"});
    hub_->AddClickEvent(card_);
    // An empty in-flight list alone would also follow a successful send, so the failure's log line
    // is awaited as well.
    ASSERT_TRUE(Wait([&] { return hub_->inSendingClickEventIds.empty() && log().Contains("SendClickEventFail:"); }));
    ASSERT_EQ(hub_->currentClickEventIds.size(), 2u);
    EXPECT_EQ(hub_->currentClickEventIds[0].game_id, "g2");
    EXPECT_EQ(hub_->currentClickEventIds[1].game_id, "g1");
    Answer(ServerConnector::sendResourceClickEventApi, R"({"code": "0000", "msg": "ok"})");
    // 121 s passes the 120 s timer. The total of two batches is the failed one plus a single one
    // that carries both entries.
    At(engine::Time::unscaledTime() + 121);
    EXPECT_EQ(Count(ServerConnector::sendResourceClickEventApi), 2u);
    EXPECT_TRUE(hub_->currentClickEventIds.empty());
}

TEST_F(StatisticsTest, QueuedEntriesKeepTheMediaIdsTheCardShowedThen) {
    // The false argument queues the impression without a send check, so it is still in the queue
    // when the card is switched to other ids.
    hub_->AddDisplayedEvent(card_, false);
    Show(hub_->promotGames[1], {"other"});
    ASSERT_EQ(hub_->currentDisplayedEventIds.size(), 1u);
    EXPECT_EQ(hub_->currentDisplayedEventIds[0].resource_ids, std::vector<std::string>{"r1"});
    // Impressions queued without a send check go by the timer after a minute of run time.
    EXPECT_EQ(Count(ServerConnector::sendResourceDisplayedEventApi), 0u);
    At(61);
    EXPECT_EQ(Count(ServerConnector::sendResourceDisplayedEventApi), 1u);
    // A card without media ids queues nothing, but the click is still tracked.
    Show(hub_->promotGames[1], {});
    hub_->AddClickEvent(card_);
    EXPECT_TRUE(hub_->currentClickEventIds.empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Game g2 -> Null Promot Event Resource Ids of Game g2, "));
    // The stored record is the proof of tracking here, since the click queue stays empty.
    EXPECT_NE(PromotPlayerPrefs::CheckHasRecordInnerInstallOtherClickEvent("g2"), nullptr);
}

TEST_F(StatisticsTest, AStartDropsABatchInFlight) {
    // The lambda is called on the spot to build the one reply. With hold set, the answer stays
    // back until ReleaseHeld, which keeps the batch in flight across the second Init.
    server_->SetReplies(ServerConnector::sendResourceClickEventApi, {[] {
                            promosim::ScenarioReply r;
                            r.body = R"({"code": "0000", "msg": "ok"})";
                            r.hold = true;
                            return r;
                        }()});
    hub_->AddClickEvent(card_);
    EXPECT_FALSE(hub_->inSendingClickEventIds.empty());
    hub_->Init("DE", "German");
    EXPECT_TRUE(hub_->inSendingClickEventIds.empty());
    EXPECT_TRUE(hub_->currentClickEventIds.empty());
    // Lets the old batch's answer go after the restart. It belongs to a dropped batch and must not
    // bring the entry back into the queue.
    server_->ReleaseHeld();
    Quiet();
    EXPECT_TRUE(hub_->currentClickEventIds.empty());
}

// The rows build on each other: the click counts are running totals, and the second row needs the
// record that the first one stored. Moving or removing a row changes the numbers of those after
// it.
TEST_F(StatisticsTest, ClickTrackingTable) {
    // A copy, so that the changes below leave the promoted g2 as it is for the broadcast row.
    auto special = std::make_shared<PromotResponseGameInfoAndResource>(*hub_->promotGames[1]);
    special->game_id = "s1";
    special->url = "https://play.google.com/store/apps/details?id=com.example.s1";
    // Without tags the special game sends no favourite tag report, which is why four clicks end in
    // a count of three.
    special->tags.clear();
    hub_->promotGamesInfo->special_games.push_back(special);
    struct Case {
        const char* name;
        std::function<void()> click;
        const char* recordId;
        std::string account, promotGame, showBroadcast;
        size_t firstClicks, eachClicks;
    } cases[] = {
        {"first click on a promoted game", [&] { hub_->AddClickEvent(card_); }, "g1", "acc1", "", "", 1, 1},
        {"second click on it", [&] { hub_->AddClickEvent(card_); }, "g1", "acc1", "", "", 1, 2},
        {"a special game", [&] { Show(special, {"s"}); hub_->AddClickEvent(card_); }, "s1", "", "g0", "", 2, 3},
        {"a broadcast promoting a game",
         [&] {
             PromotResponseBroadcastInfo b;
             b.id = "b1";
             b.type = "1";
             b.game = hub_->promotGames[1];
             hub_->SendBroadcastClickEvent(b);
         },
         "g2", "", "", "g0", 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.click();
        // The first-click flag is read from the record below, so the replies need time to arrive
        // before the checks.
        Quiet();
        auto record = PromotPlayerPrefs::CheckHasRecordInnerInstallOtherClickEvent(c.recordId);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->promot_account_id, c.account);
        EXPECT_EQ(record->promot_game_id, c.promotGame);
        EXPECT_EQ(record->showBroadcast_game_id, c.showBroadcast);
        EXPECT_TRUE(PromotPlayerPrefs::CheckHasRecordInnerFirstClickEvent(c.recordId)->hasSendInnerFirstClick);
        EXPECT_EQ(Count(ServerConnector::sendGameInnerFirstClickEventApi), c.firstClicks);
        EXPECT_EQ(Count(ServerConnector::sendGameInnerEachClickEventApi), c.eachClicks);
    }
    // The last report is the broadcast's. It names g0 as the game and b1 as the broadcast, while
    // the record is filed under the promoted game, g2.
    const auto each = Bodies(ServerConnector::sendGameInnerEachClickEventApi);
    EXPECT_NE(each.back().find(R"("game_id":"g0")"), std::string::npos) << each.back();
    EXPECT_NE(each.back().find(R"("promot_broadcast_id":"b1")"), std::string::npos) << each.back();
    // Looks at the stored text itself, which shows that the record reached the preferences and not
    // just memory.
    EXPECT_NE(engine::PlayerPrefs::GetString("PromotSystem.InnerInstallOtherRecordDatas").find("\"gameId\":\"s1\""),
              std::string::npos);
    EXPECT_EQ(Count(ServerConnector::sendGameFavoriteTagEventApi), 3u) << "g1 twice and the broadcast's g2";
}

// With no game to file it under, the click is recorded under the broadcast's own id. One click
// gives one first-click and one each-click report, and the flag must be set on that record and in
// its stored text.
TEST_F(StatisticsTest, ABroadcastWithoutAGameUsesItsNewRecordForBothReports) {
    PromotResponseBroadcastInfo b;
    b.id = "b9";
    b.type = "0";
    hub_->SendBroadcastClickEvent(b);
    Quiet();
    EXPECT_EQ(Count(ServerConnector::sendGameInnerFirstClickEventApi), 1u);
    EXPECT_EQ(Count(ServerConnector::sendGameInnerEachClickEventApi), 1u);
    auto record = PromotPlayerPrefs::CheckHasRecordBroadcastFirstClickEvent("b9");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->hasSendInnerFirstClick);
    EXPECT_EQ(record->showBroadcast_game_id, "g0");
    EXPECT_NE(engine::PlayerPrefs::GetString("PromotSystem.BroadcastFirstClickRecordDatas").find("\"hasSendInnerFirstClick\":true"),
              std::string::npos);
}

// A failed first-click report leaves the record's flag unset, so the next click tries it again:
// the count goes from 1 to 2, and the flag is set once the server answers with success.
TEST_F(StatisticsTest, AFailedFirstClickFallsBackToOneEachClick) {
    Answer(ServerConnector::sendGameInnerFirstClickEventApi, "down", 500);
    hub_->AddClickEvent(card_);
    Quiet();
    EXPECT_EQ(Count(ServerConnector::sendGameInnerFirstClickEventApi), 1u);
    EXPECT_EQ(Count(ServerConnector::sendGameInnerEachClickEventApi), 2u) << "the fallback and the click's own";
    EXPECT_FALSE(PromotPlayerPrefs::CheckHasRecordInnerFirstClickEvent("g1")->hasSendInnerFirstClick);
    Answer(ServerConnector::sendGameInnerFirstClickEventApi, R"({"code": "0000", "msg": "ok"})");
    hub_->AddClickEvent(card_);
    Quiet();
    EXPECT_EQ(Count(ServerConnector::sendGameInnerFirstClickEventApi), 2u);
    EXPECT_TRUE(PromotPlayerPrefs::CheckHasRecordInnerFirstClickEvent("g1")->hasSendInnerFirstClick);
}

TEST_F(StatisticsTest, AnInstalledClickedGameIsReportedOnceAtTheNextSceneChange) {
    // The click comes first because it creates the record that the install report is later made
    // from.
    hub_->AddClickEvent(card_);
    Quiet();
    Installed({"g1"});
    // The 300 ms delay keeps the report in flight long enough to see nowSendInstallOtherData set
    // and to regain focus meanwhile.
    server_->SetReplies(ServerConnector::sendGameInnerInstallOtherEventApi, {[] {
                            promosim::ScenarioReply r;
                            r.body = R"({"code": "0000", "msg": "ok"})";
                            r.delayMs = 300;
                            return r;
                        }()});
    engine::SceneManager::SetActiveScene(world().CreateScene("Next"));
    Step(0.001f);
    EXPECT_NE(hub_->nowSendInstallOtherData, nullptr);
    // Focus regained while it is in flight sends nothing more.
    hub_->OnApplicationFocus(true);
    ASSERT_TRUE(Wait([&] { return !hub_->nowSendInstallOtherData; }));
    EXPECT_EQ(Count(ServerConnector::sendGameInnerInstallOtherEventApi), 1u);
    EXPECT_TRUE(PromotPlayerPrefs::CheckHasRecordInnerInstallOtherClickEvent("g1")->hasSendInnerInstallOther);
    EXPECT_NE(Bodies(ServerConnector::sendGameInnerInstallOtherEventApi)[0].find(R"("promot_account_id":"acc1")"),
              std::string::npos);
    // The installed game left the promoted list at the change of scene.
    EXPECT_EQ(Ids(hub_->promotGames), std::vector<std::string>{"g2"});
    // Goes 61 s further to show that no timer repeats the report; a next send time of -1 goes with
    // having nothing left to send.
    At(engine::Time::unscaledTime() + 61);
    EXPECT_EQ(Count(ServerConnector::sendGameInnerInstallOtherEventApi), 1u) << "nothing is left to report";
    EXPECT_EQ(hub_->nextSendInnerInstallOtherEventTime, -1);
}

}  // namespace
