// The hub between replies: what a frame and a change of scene do, what a
// refresh keeps, the card's media ids, the offer wall's rules and the
// cull switch.

#include "engine/device/PlatformBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "promotion/ChainFixture.h"
#include "promotion/core/PromotSystemStatics.h"
#include "promotion/views/PromotDetailFillItem.h"
#include "promotion/views/PromotOfferWallList.h"

namespace {

using namespace PromotSystem;
using promotion_testing::GameRow;

// Drives the hub frame by frame and through scene changes, and checks the cards and the offer wall
// that draw on its lists. Some tests start the hub against the fixture's server and wait for the
// requests to settle; others put games straight into its lists and need no replies. The set of
// installed games is dictated by the tests, which is how culling and due rewards are provoked. The
// offer wall's history lives in statics and in the preferences, so tests that plant stored text do
// so before the history is first read.
class HubFrameTest : public promotion_testing::ChainFixture {
protected:
    // The reward is given as text, as the game record holds it, so callers can pass values that do
    // not parse or that pay nothing.
    PromotGamePtr Offer(const std::string& id, const std::string& gtoken, const std::string& desc = "install it") {
        auto g = ReadyGame(id);
        g->gtoken = gtoken;
        g->gtoken_desc = desc;
        return g;
    }
    // Sets the two fields directly instead of going through FillInfo, since the offer wall only
    // needs the game and the mark that the card is a reward item.
    PromotDetailFillItem* Card(const PromotGamePtr& game, bool offerWall) {
        auto* card = engine::GameObject::Create("card")->AddComponent<PromotDetailFillItem>();
        card->gameInfo = game;
        card->isOfferWallRewardItem = offerWall;
        return card;
    }
};

TEST_F(HubFrameTest, TheFirstFrameRecordsTheSceneAndAChangeCullsInstalledGames) {
    PromotSystemManagers* hub = Hub();
    hub->Init("DE", "German");
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Ids(hub->promotGames), (std::vector<std::string>{"g1", "g2"}));
    // By now the frames run while settling have recorded the starting scene, so the later change
    // has something to differ from.
    const std::string first = hub->nowLoadScene;
    // Installing a game does not cull it by itself; the list is only checked when a frame sees
    // another active scene.
    Installed({"g1"});
    Step();
    EXPECT_EQ(Ids(hub->promotGames), (std::vector<std::string>{"g1", "g2"})) << "no change of scene yet";
    engine::SceneManager::SetActiveScene(world().CreateScene("Garage"));
    Step();
    EXPECT_EQ(hub->nowLoadScene, "Garage");
    EXPECT_NE(hub->nowLoadScene, first);
    EXPECT_EQ(Ids(hub->promotGames), (std::vector<std::string>{"g2"}));
    // One game is left after the cull, so there is no reason to ask the server for the list again.
    EXPECT_EQ(Count(ServerConnector::getPromotGameListAPI), 1u);

    // The last promoted game installed: the list empties and is asked again.
    Installed({"g1", "g2"});
    engine::SceneManager::SetActiveScene(world().CreateScene("Level"));
    Step();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "CheckAndRemoveInstallGames : Empty Game List -->  Init :"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count(ServerConnector::getPromotGameListAPI), 2u);
    // Only the game list is fetched again, going from one request to two; the flag from the first
    // start is kept.
    EXPECT_EQ(Count(ServerConnector::getGamePromotFlagAPI), 1u);
}

TEST_F(HubFrameTest, ARefreshKeepsLoadedMediaAndAFullStartDropsThem) {
    PromotSystemManagers* hub = Hub();
    auto loaded = ReadyGame("g1");
    // This loader is never started, so it stands for media still on its way, and it is filed under
    // ShortVideo by hand whatever its resource is.
    auto pending = std::make_shared<PromotResourceInfoLoader>(loaded->resources[0]);
    PromotResourceInfoLoaderArray::GetLoaders(hub->items, PromotResourceType::ShortVideo).push_back(pending);
    // A refresh walks the loaders: the icon that ReadyGame left loaded stays, while the unfinished
    // one is taken out and marked dropped.
    hub->Init(false);
    EXPECT_EQ(PromotResourceInfoLoaderArray::GetLoaders(hub->items, PromotResourceType::Icon).size(), 1u);
    EXPECT_TRUE(PromotResourceInfoLoaderArray::GetLoaders(hub->items, PromotResourceType::ShortVideo).empty());
    // The test's own shared pointer keeps the loader alive after the hub lets go of it, so the
    // mark can still be read.
    EXPECT_TRUE(pending->dropped);
    // A full start empties everything, including the loaded icon that the refresh had kept.
    hub->Init(true);
    EXPECT_TRUE(hub->items.empty());
}

TEST_F(HubFrameTest, CardMediaIdsTable) {
    using T = PromotResourceType;
    // Each case lists the resource types a game has, as numbers, and the ids the card should
    // report, in order. With types 0, 2 and 4 the card reports c-4 in place of c-2 and then c-0;
    // without 4 the picture c-2 takes that first place.
    struct Case {
        const char* name;
        std::vector<int> gameTypes;
        std::vector<std::string> ids;
    } cases[] = {
        {"a video stands in for the house-ad picture", {0, 2, 4}, {"c-4", "c-0"}},
        {"without a video the picture counts", {0, 2}, {"c-2", "c-0"}},
        {"a missing medium adds nothing", {0}, {"c-0"}},
    };
    PromotSystemManagers* hub = Hub();
    hub->promotFlag->enable_promote_other = true;
    auto* card = engine::GameObject::Create("card")->AddComponent<PromotDetailFillItem>();
    // The card has two picture slots and one video slot, and the slots' types decide which of a
    // game's resources it looks for.
    card->imageInfos.resize(2);
    card->imageInfos[0].resourceType = T::RectangleHouseAd;
    card->imageInfos[1].resourceType = T::Icon;
    card->videoInfos.resize(1);
    card->videoInfos[0].resourceType = T::ShortVideo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = std::make_shared<PromotResponseGameInfoAndResource>();
        game->game_id = "c";
        for (int t : c.gameTypes) {
            auto r = std::make_shared<PromotResponseResourceInfo>();
            // The id repeats the type number, so the expected lists show directly which resource
            // was chosen.
            r->resource_id = "c-" + std::to_string(t);
            r->resource_type = static_cast<T>(t);
            r->name = r->resource_id + ".png";
            r->url = server_->baseUrl() + "/media/none.png";
            game->resources.push_back(r);
        }
        // The same card serves all cases, so each fill must replace the ids of the one before and
        // not add to them.
        card->FillInfo(game);
        EXPECT_EQ(card->resource_ids, c.ids);
    }
    // A record with neither a game id nor resources is reported like a missing game.
    card->FillInfo(std::make_shared<PromotResponseGameInfoAndResource>());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Null Game Info"));
}

TEST_F(HubFrameTest, OfferWallRules) {
    struct Case {
        const char* gtoken;
        const char* desc;
        bool offerWallGame;
    } cases[] = {
        {"100", "install", true}, {" -5 ", "install", true}, {"0", "install", false},
        {"ten", "install", false}, {"100", "", false}, {"99999999999", "install", false},
    };
    // Surrounding blanks are accepted and a negative amount counts as a reward, while zero and
    // words do not. 99999999999 is beyond the 32-bit maximum of 2147483647 and is refused rather
    // than cut down.
    for (const Case& c : cases) {
        PromotResponseGameInfo g;
        g.gtoken = c.gtoken;
        g.gtoken_desc = c.desc;
        EXPECT_EQ(PromotOfferWallList::CheckAllowOfferWall(g), c.offerWallGame) << c.gtoken << "/" << c.desc;
    }

    PromotSystemManagers* hub = Hub();
    hub->promotFlag->enable_promote_other = true;
    hub->promotFlag->enable_offerwall = "0";
    auto paying = Offer("w1", "100"), negative = Offer("w2", "-5"), plain = Offer("w3", "");
    hub->promotGames = {paying, negative, plain};
    PromotOfferWallList::AddOfferWallItem(Card(paying, false));
    EXPECT_TRUE(PromotOfferWallList::offerWallClickHistory().empty()) << "an ordinary card records nothing";
    PromotOfferWallList::AddOfferWallItem(Card(plain, true));
    EXPECT_TRUE(PromotOfferWallList::offerWallClickHistory().empty());
    // Adding the same game twice records it once; the second call only logs the warning, which is
    // why the history holds two entries after w2 joins.
    PromotOfferWallList::AddOfferWallItem(Card(paying, true));
    PromotOfferWallList::AddOfferWallItem(Card(paying, true));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning,
                               "offer wall Ignore already exist item. containedInClickHistory:(True), "
                               "containedInRewardHistory:(False), isRewardAndInstalled:(False)"));
    PromotOfferWallList::AddOfferWallItem(Card(negative, true));
    ASSERT_EQ(PromotOfferWallList::offerWallClickHistory().size(), 2u);
    // The history is already in the preferences after the clicks, in click order and with the
    // negative amount unchanged.
    EXPECT_EQ(engine::PlayerPrefs::GetString("PromotSystem.OfferWallClickHistory"),
              R"([{"gameId":"w1","rewardValue":100,"gameUrl":"https://play.google.com/store/apps/details?id=com.example.w1"},)"
              R"({"gameId":"w2","rewardValue":-5,"gameUrl":"https://play.google.com/store/apps/details?id=com.example.w2"}])");

    // A reward waits once a paying game is installed, and only with a listener.
    EXPECT_FALSE(PromotOfferWallList::CheckNeedClaimReward(false));
    // Both games were clicked before they were installed, and the installation is what makes their
    // rewards due.
    Installed({"w1", "w2"});
    EXPECT_TRUE(PromotOfferWallList::CheckNeedClaimReward(false));
    // Passing true also demands a registered listener, and none has been added yet.
    EXPECT_FALSE(PromotOfferWallList::CheckNeedClaimReward(true));
    EXPECT_FALSE(hub->CheckAllowOfferWallButton()) << "the wall is off and no listener waits for the reward";
    // The returned id is the only handle for removing the listener, so it has to be kept.
    int id = PromotOfferWallList::AddOfferWallRewardListener([](int) {});
    EXPECT_TRUE(hub->CheckAllowOfferWallButton()) << "a waiting reward keeps the button";
    PromotOfferWallList::RemoveOfferWallRewardListener(id);
    hub->promotFlag->enable_offerwall = "";
    EXPECT_TRUE(hub->CheckAllowOfferWallButton());
    hub->_cullEmptyOfferWallReward = false;
    // Only the game without a reward is left, so there is nothing to earn; the button stays
    // because culling an empty wall was switched off just before.
    hub->promotGames = {plain};
    EXPECT_TRUE(hub->CheckAllowOfferWallButton());
}

TEST_F(HubFrameTest, ZeroRewardsAreRepairedFromTheGameLists) {
    PromotSystemManagers* hub = Hub();
    hub->promotFlag->enable_promote_other = true;
    auto game = Offer("w1", "0");
    hub->promotGames = {game};
    // Planted before the first use of the history, which is loaded from this text.
    engine::PlayerPrefs::SetString("PromotSystem.OfferWallClickHistory",
                                   R"([{"gameId":"w1","rewardValue":0,"gameUrl":"u"},{"gameId":"gone","rewardValue":0,"gameUrl":"v"}])");
    // The hub's list shares this object, so the repair sees the new amount: w1 goes from 0 to 40,
    // in memory and in the store. The entry "gone" is in no list and only causes a warning.
    game->gtoken = "40";
    PromotOfferWallList::CheckUpdateErrorRewardValue();
    EXPECT_EQ(PromotOfferWallList::offerWallClickHistory()[0]->rewardValue, 40);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "didn't find target game info. game id:(gone)"));
    EXPECT_NE(engine::PlayerPrefs::GetString("PromotSystem.OfferWallClickHistory").find("\"rewardValue\":40"),
              std::string::npos);
}

TEST_F(HubFrameTest, UnreadableOrDeeplyNestedHistoriesReadAsEmpty) {
    // The three texts are an array cut off in the middle, 5000 nested arrays that could exhaust a
    // recursive reader, and a valid object where an array is expected.
    for (const std::string& stored : {std::string("[{\"gameId\": "), std::string(5000, '[') + std::string(5000, ']'),
                                      std::string(R"({"gameId":"w1"})")}) {
        // Each text needs a fresh start, as a history that is already loaded would hide it.
        ResetPromotSystemStatics();
        engine::PlayerPrefs::SetString("PromotSystem.OfferWallClickHistory", stored);
        EXPECT_FALSE(PromotOfferWallList::CheckNeedClaimReward(false));
        EXPECT_TRUE(PromotOfferWallList::offerWallClickHistory().empty()) << stored.substr(0, 20);
    }
}

TEST_F(HubFrameTest, TheCullSwitchLogsItsChange) {
    PromotSystemManagers* hub = Hub();
    hub->SetCullInstallFlag(false);
    EXPECT_FALSE(hub->cullInstalledGames());
    EXPECT_TRUE(log().Contains("Change cullInstalledGames from :True -> To False"));
    hub->promotFlag->enable_promote_other = true;
    hub->promotGames = {ReadyGame("g1")};
    Installed({"g1"});
    // Called directly, without a scene change: the game is installed, yet it stays because culling
    // is off.
    hub->CheckAndRemoveInstallGames();
    EXPECT_EQ(hub->promotGames.size(), 1u);
}

}  // namespace
