/*
 * Answers the requests of the hub's start chain with JSON built from small game tables and reads
 * back what the server received. SetUp gives the chain's paths a successful default reply; a test
 * then changes single paths through Answer, Promoted or Pages before it starts the chain. Settle
 * runs frames until requests stop coming, after which Paths, Bodies and Count show what was asked.
 * Game ids tie the parts together: the store address in a reply and the package name in Installed
 * are both built from the id.
 */
#pragma once
// The hub's start chain against the simulated server: reply bodies built
// from small game tables, each path answered as a test says, and helpers
// that read what the server was asked.

#include <string>
#include <vector>

#include "engine/device/PlatformBridge.h"
#include "promotion/HubFixture.h"
#include "promotion/net/ServerConnector.h"

namespace promotion_testing {

using PromotSystem::ServerConnector;

// A row may be just an id: {"g1"} is a game without interstitial and with one resource of type 0.
struct GameRow {
    std::string id;
    bool interstitial = false;
    // Resource types the game carries, each with one resource.
    std::vector<int> types{0};
};

// For id g1 and type 0 the resource is g1-0, its file g1-0.png and its address media +
// "/media/g1-0.png". Text is pasted in unescaped, so ids must not hold quotes or backslashes.
inline std::string GameJson(const GameRow& g, const std::string& media) {
    std::string resources;
    for (int t : g.types) {
        if (!resources.empty()) resources += ",";
        resources += R"({"resource_id": ")" + g.id + "-" + std::to_string(t) + R"(", "resource_type": ")" +
                     std::to_string(t) + R"(", "name": ")" + g.id + "-" + std::to_string(t) + R"(.png", "url": ")" +
                     media + "/media/" + g.id + "-" + std::to_string(t) + R"(.png"})";
    }
    return R"({"game_id": ")" + g.id + R"(", "name": "Game )" + g.id +
           R"(", "url": "https://play.google.com/store/apps/details?id=com.example.)" + g.id +
           R"(", "interstitial": )" + (g.interstitial ? "true" : "false") + R"(, "resources": [)" + resources +
           R"(], "tags": [{"tag_id": "t-)" + g.id + R"(", "name": "tag"}]})";
}

// An empty table gives "[]", which keeps the replies around it valid JSON.
inline std::string GamesJson(const std::vector<GameRow>& games, const std::string& media) {
    std::string out = "[";
    for (size_t i = 0; i < games.size(); ++i) out += (i ? "," : "") + GameJson(games[i], media);
    return out + "]";
}

class ChainFixture : public HubFixture {
protected:
    static constexpr const char* kFlag = R"({"code": "0000", "msg": "ok", "enable_promote_other": true,
        "game_id": "g0", "account_id": "acc1", "account_url": "https://play.google.com/store/apps/dev?id=1",
        "game_url": "https://play.google.com/store/apps/details?id=com.example.parking"})";

    // The base SetUp comes first because it creates the server that Answer writes to.
    void SetUp() override {
        HubFixture::SetUp();
        Answer(ServerConnector::getGamePromotFlagAPI, kFlag);
        for (const char* path : {ServerConnector::sendGameStartEventApi, ServerConnector::sendGameInstalledEventApi,
                                 ServerConnector::sendResourceClickEventApi, ServerConnector::sendResourceDisplayedEventApi,
                                 ServerConnector::sendGameFavoriteTagEventApi,
                                 ServerConnector::sendGameInnerFirstClickEventApi,
                                 ServerConnector::sendGameInnerEachClickEventApi,
                                 ServerConnector::sendGameInnerInstallOtherEventApi,
                                 ServerConnector::sendBroadcastDisplayedEventApi})
            Answer(path, R"({"code": "0000", "msg": "ok"})");
        Answer(ServerConnector::getGameBroadcastListApi, R"({"code": "0000", "msg": "ok", "result": []})");
        // No special games, two inner ones and no ext games.
        Promoted({}, {{"g1"}, {"g2"}});
        // With no pages given, the first reply is already the empty one.
        Pages({});
    }

    // The bare server address; GameJson adds the /media/ part itself.
    std::string media() const { return server_->baseUrl(); }
    // Gives the path a single reply. The status can differ from 200 while the body stays as given,
    // so a test can tell an HTTP failure from an error code in the body.
    void Answer(const std::string& path, const std::string& body, int status = 200) {
        server_->SetReplies(path, {Reply(body, status)});
    }
    void Promoted(const std::vector<GameRow>& special, const std::vector<GameRow>& inner,
                  const std::vector<GameRow>& ext = {}) {
        Answer(ServerConnector::getPromotGameListAPI,
               R"({"code": "0000", "msg": "ok", "special_games": )" + GamesJson(special, media()) +
                   R"(, "inner_games": )" + GamesJson(inner, media()) + R"(, "ext_games": )" + GamesJson(ext, media()) +
                   "}");
    }
    // Pages in order; the one after the last is empty.
    void Pages(const std::vector<std::vector<GameRow>>& pages) {
        // Two pages make three replies, the last with an empty game list.
        std::vector<promosim::ScenarioReply> replies;
        for (const auto& page : pages)
            replies.push_back(Reply(R"({"code": "0000", "msg": "ok", "games": )" + GamesJson(page, media()) + "}"));
        replies.push_back(Reply(R"({"code": "0000", "msg": "ok", "games": []})"));
        server_->SetReplies(ServerConnector::getUnPromotGameListAPI, replies);
    }
    void Installed(const std::vector<std::string>& ids) {
        std::vector<std::string> packages;
        // The prefix must match the id parameter of the store address in GameJson, or a game
        // listed here would not be recognised as installed.
        for (const auto& id : ids) packages.push_back("com.example." + id);
        engine::PlatformBridge::SetInstalledPackages(packages);
    }

    // In the order the server recorded them, repeats included, so a test can compare the whole
    // sequence of the chain.
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& r : server_->Requests()) out.push_back(r.path);
        return out;
    }
    std::vector<std::string> Bodies(const std::string& path) const {
        std::vector<std::string> out;
        for (const auto& r : server_->Requests())
            if (r.path == path) out.push_back(r.body);
        return out;
    }
    size_t Count(const std::string& path) const { return server_->RequestCount(path); }
    // Compares the number of recorded requests from frame to frame; each new request sets the
    // count of still frames back to 0. More than 40 unchanged frames, at least 80 ms with the 2 ms
    // sleep in RunUntil, count as settled. It watches requests, not replies, so a reply slower
    // than that can end the wait early. Returns false when the time runs out first.
    bool Settle(double seconds = 10) {
        // Quiet once nothing is in flight for a few frames.
        size_t last = static_cast<size_t>(-1);
        int still = 0;
        return RunUntil(
            [&] {
                size_t n = server_->Requests().size();
                still = n == last ? still + 1 : 0;
                last = n;
                // RunUntil calls the condition once more for its result, which raises the count
                // again; a test for equality would fail there.
                return still > 40;
            },
            seconds);
    }
    // Keeps the order of the list, so the ids can be compared with an expected sequence. The
    // entries must not be null.
    static std::vector<std::string> Ids(const std::vector<PromotSystem::PromotGamePtr>& games) {
        std::vector<std::string> out;
        for (const auto& g : games) out.push_back(g->game_id);
        return out;
    }
};

}  // namespace promotion_testing
