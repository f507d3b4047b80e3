// The hub's start chain: the server's switches, the promoted list with the
// candidate lists of each slot kind, pages of the other games (taking some
// in to replace promoted games already installed) and the broadcasts.

#include <algorithm>
#include <exception>

#include "engine/text/Format.h"
#include "promotion/core/PromotSystemManagers.h"
#include "promotion/net/JsonCustom.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/net/ServerConnector.h"
#include "promotion/views/PromotOfferWallList.h"

namespace PromotSystem {

namespace {
// Another request of the same kind was still in flight: its own outcome
// follows, so this is no outcome yet.
bool NoOutcomeYet(const std::string& failInfo) { return failInfo == PromotDebug::WaitForLastOneRequest; }
}  // namespace

// Starts the chain in which each answer triggers the next request: the switches lead to the
// promoted list and the broadcasts, and the promoted list leads to the pages of other games. Those
// pages can supply replacements for installed promoted games, whose resources need one more
// request. The callbacks capture this, so the manager must outlive its requests.
void PromotSystemManagers::RequestPromotFlagFromServer() {
    PromotDebug::PrintMessage("RequestPromotFlagFromServer:");
    Run(ServerConnector::RequestGamePromotFlag(
        bundle(), static_cast<int>(platform()), [this](auto r) { RequestPromotFlagSuccess(r); },
        [this](const std::string& t) { RequestPromotFlagFail(t); }));
}

void PromotSystemManagers::RequestPromotFlagSuccess(const std::shared_ptr<PromotResponseBodyPromotFlag>& response) {
    PromotDebug::PrintMessage("RequestPromotFlagSuccess:" + response->ResponeState());
    // Stored before the calls below, because the install event and the broadcast request read the
    // game id from it.
    promotFlag = response;
    SendGameStartEventToServer();
    SendGameInstalledEventToServer();
    RequestPromotListFromServer();
    RequestPromotBroadcastsFromServer();
}

void PromotSystemManagers::RequestPromotFlagFail(const std::string& failInfo) {
    PromotDebug::LogError("RequestPromotFlagFail:" + failInfo);
    // A request that merely met another one in flight returns before the retry mark is set, so it
    // does not use up the single retry.
    if (NoOutcomeYet(failInfo) || hasRetryRequestPromotFlag) return;
    hasRetryRequestPromotFlag = true;
    // A failure text containing both of these strings ends the attempts; the retry mark is already
    // set by then.
    if (failInfo.find("code") != std::string::npos && failInfo.find("2001") != std::string::npos) return;
    PromotDebug::PrintMessage("Retry RequestPromotFlagFromServer");
    RequestPromotFlagFromServer();
}

void PromotSystemManagers::RequestPromotListFromServer() {
    PromotDebug::PrintMessage("RequestPromotListFromServer:");
    if (!enablePromot()) {
        // Promotion being off is reported through the normal failure path, which does not retry
        // while enablePromot() is false.
        RequestPromotListFail(PromotDebug::HasDisablePromot);
        return;
    }
    Run(ServerConnector::RequestPromotGameList(
        bundle(), static_cast<int>(platform()), [this](auto r) { RequestPromotListSuccess(r); },
        [this](const std::string& t) { RequestPromotListFail(t); }, promotListResourceTypes));
}

void PromotSystemManagers::RequestPromotListFail(const std::string& failInfo) {
    PromotDebug::LogError("RequestPromotListFail:" + failInfo);
    if (enablePromot() && !hasRetryRequestPromotList) {
        // Set before the new request, so a second failure, even an immediate one, cannot loop.
        hasRetryRequestPromotList = true;
        PromotDebug::PrintMessage("Retry RequestPromotListFromServer");
        RequestPromotListFromServer();
    }
}

// Rebuilds the promoted list and everything derived from it. The steps depend on each other:
// installed games leave first, then the candidate lists are drawn from what remains, and the ready
// lists are refreshed last.
void PromotSystemManagers::RequestPromotListSuccess(const std::shared_ptr<PromotResponseBodyOnPromotGames>& response) {
    try {
        promotGamesInfo = response;
        promotGames.clear();
        promotGames_Installed.clear();
        int count = response->SetPromotGameList(promotGames);
        PromotDebug::PrintMessage("RequestPromotListSuccess:" + response->ResponeState() +
                                  ", game count:" + std::to_string(count));
        if (_cullInstalledGames) {
            std::erase_if(promotGames, [&](const PromotGamePtr& g) {
                if (!g || !IsInstalled(*g)) return false;
                // Removed games are kept in list order, because replacements from the other games
                // are later matched to them by index.
                promotGames_Installed.push_back(g);
                return true;
            });
        }
        promotInterstitialGames.clear();
        for (const auto& g : promotGames) {
            if (g->interstitial) promotInterstitialGames.push_back(g);
        }
        // If no game is marked for interstitials, all promoted games become candidates: with five
        // games and two marked the list holds two, with none marked it holds all five.
        if (promotInterstitialGames.empty()) promotInterstitialGames = promotGames;
        // Both copies are taken before any filtering. Copying after the interstitial filter would
        // lose games that have video resources but no interstitial ones.
        promotFullScreenInterstitialGames = promotInterstitialGames;
        promotVideoGames = promotInterstitialGames;
        CullUnMatchResourceTypesGameList(promotInterstitialGames, promotInterstitialResourceTypes);
        CullUnMatchResourceTypesGameList(promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceTypes);
        CullUnMatchResourceTypesGameList(promotVideoGames, promotVideoResourceTypes);
        // The ready lists still hold games from an earlier answer, so they are emptied before the
        // refresh.
        promotBannerResourceReadyGames.clear();
        promotInterstitialResourceReadyGames.clear();
        promotFullScreenInterstitialResourceReadyGames.clear();
        promotVideoResourceReadyGames.clear();
        FreshResourceReadyGameList(true);
        // An exception thrown here ends in the catch below, and the other games are then not
        // requested by this call.
        InvokePromotGameInfosCallback();
        // Comes after promotGames_Installed is filled, since the arriving page is compared with it
        // to find replacements.
        RequestUnPromotListFromServer();
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string("Callback Excute Error:") + e.what());
    }
}

void PromotSystemManagers::RequestUnPromotListFromServer() {
    PromotDebug::PrintMessage("RequestUnPromotListFromServer : target Page " + std::to_string(unPromotGamesCurrentPage));
    if (!enablePromot()) {
        RequestUnPromotListFail(PromotDebug::HasDisablePromot);
        return;
    }
    // The value -1 marks that an empty page was received, so there is nothing further to ask for.
    if (unPromotGamesCurrentPage == -1) {
        RequestUnPromotListFail(PromotDebug::HasReachTheEnd);
        return;
    }
    Run(ServerConnector::RequestUnPromotGameList(
        bundle(), static_cast<int>(platform()), unPromotGamesCurrentPage,
        [this](auto r) { RequestUnPromotListSuccess(r); }, [this](const std::string& t) { RequestUnPromotListFail(t); },
        unPromotResourceTypes));
}

void PromotSystemManagers::RequestUnPromotListFail(const std::string& failInfo) {
    PromotDebug::LogError("RequestUnPromotListFail:" + failInfo);
}

// Takes in one page of other games: moves the page counter, filters the games, uses some as
// replacements for installed promoted games and appends the rest to unPromotGames.
void PromotSystemManagers::RequestUnPromotListSuccess(const std::shared_ptr<PromotResponseBodyUnPromotGames>& response) {
    try {
        // Works on a copy of the vector, so filtering and taking games out leaves the response's
        // own list as it was.
        std::vector<PromotGamePtr> games = response->games;
        const int page = unPromotGamesCurrentPage;
        PromotDebug::PrintMessage("GetUnPromotListSuccess:" + response->ResponeState() + ", current page :" +
                                  std::to_string(page) + ", game Count :" + std::to_string(games.size()));
        // Tested before filtering: only a page that arrives empty is the end, not one whose games
        // were all filtered out.
        if (games.empty()) {
            PromotDebug::PrintMessage("RequestUnPromotListSuccess Reach End page :" + std::to_string(page));
            unPromotGamesCurrentPage = -1;
        } else {
            unPromotGamesCurrentPage += 1;
            // The page size is taken from the unfiltered page, and only while no positive value is
            // set.
            if (unPromotGamesPageElementCount <= 0) unPromotGamesPageElementCount = static_cast<int>(games.size());
            CullUnMatchResourceTypesGameList(games, unPromotResourceTypes);
            if (_cullInstalledGames)
                std::erase_if(games, [&](const PromotGamePtr& g) { return IsInstalled(*g); });
            bool triedReplacement = false;
            // Additions already waiting for resources count as filled places, so games are taken
            // only while more installed games than additions remain.
            if (_cullInstalledGames && promotGames_Installed.size() > promotGames_Addition.size() && !games.empty()) {
                triedReplacement = true;
                // New additions continue where the existing ones stop. With three installed games
                // and one addition, start is 1 and at most two games of this page are tried, for
                // places 1 and 2.
                const size_t start = promotGames_Addition.size();
                std::vector<PromotGamePtr> additions;
                std::vector<size_t> taken;
                for (size_t i = 0; start + i < promotGames_Installed.size() && i < games.size(); ++i) {
                    try {
                        if (IsInstalled(*games[i])) continue;
                        PromotDebug::PrintMessage("Replace Promot Target :" + promotGames_Installed[start + i]->ToString() +
                                                  " with :" + games[i]->ToString());
                        promotGames_Addition.push_back(games[i]);
                        additions.push_back(games[i]);
                        taken.push_back(i);
                    } catch (const std::exception& e) {
                        PromotDebug::LogError("Deal Addition Game Error At " + games[i]->name + ", Error:" + e.what());
                    }
                }
                // Erased from the highest index down, so the smaller ones stay valid: with 0 and 1
                // taken, erasing 0 first would shift the game at 1.
                for (auto it = taken.rbegin(); it != taken.rend(); ++it)
                    games.erase(games.begin() + static_cast<std::ptrdiff_t>(*it));
                // When games were taken, this callback is left to RequestAdditionResourceSuccess,
                // because the replacements are not in promotGames until their resources arrive.
                if (additions.empty())
                    InvokePromotGameInfosCallback();
                else
                    RequestAdditionResourceFromServer(additions);
            }
            if (!triedReplacement) InvokePromotGameInfosCallback();
            // Only the games not taken as replacements are appended here, so a game under
            // consideration is not in both lists.
            unPromotGames.insert(unPromotGames.end(), games.begin(), games.end());
        }
        InvokeUnPromotGameInfosCallback();
        PromotOfferWallList::CheckUpdateErrorRewardValue();
        // Goes on when the page left nothing to show or callers are still waiting. After the end
        // page this call finds -1 and stops in RequestUnPromotListFail, which only logs.
        if (games.empty() || !cacheGetUnPromotGameInfosCallbacks.empty()) RequestUnPromotListFromServer();
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string("RequestUnPromotListSuccess Error:") + e.what());
    }
}

// Asks for the same resource types as the promoted list request, so a replacement can serve the
// same slots.
void PromotSystemManagers::RequestAdditionResourceFromServer(const std::vector<PromotGamePtr>& addition) {
    PromotDebug::PrintMessage("RequestAdditionResourceFromServer:");
    if (!enablePromot()) {
        RequestAdditionResourceFail(PromotDebug::HasDisablePromot);
        return;
    }
    std::vector<PromotRequestBodyGameIDResourceType> ids;
    const std::vector<std::string> types = JsonCustom::EnumIntToString(promotListResourceTypes);
    for (const auto& g : addition) ids.emplace_back(g->game_id, types);
    Run(ServerConnector::RequestGamePromotResources([this](auto r) { RequestAdditionResourceSuccess(r); },
                                                    [this](const std::string& t) { RequestAdditionResourceFail(t); },
                                                    std::move(ids)));
}

void PromotSystemManagers::RequestAdditionResourceFail(const std::string& failInfo) {
    PromotDebug::LogError("RequestAdditionResourceFail:" + failInfo);
    // The games were held back from unPromotGames when they were taken, so they are returned here,
    // at the front; otherwise they would be in no list.
    unPromotGames.insert(unPromotGames.begin(), promotGames_Addition.begin(), promotGames_Addition.end());
    promotGames_Addition.clear();
}

// Settles each waiting addition by game id: it joins promotGames if its resources suffice, or goes
// to unPromotGames if not. Additions without a result in this answer stay waiting.
void PromotSystemManagers::RequestAdditionResourceSuccess(
    const std::shared_ptr<PromotResponseBodyPromotResources>& response) {
    try {
        auto results = response->results;
        PromotDebug::PrintMessage("RequestAdditionResourceSuccess: result count " + std::to_string(results.size()) +
                                  " old Promot Game Count " + std::to_string(promotGames.size()));
        for (const auto& result : results) {
            if (!result) continue;
            // Each result has its own try, so an exception in one is logged and the remaining ones
            // are still handled.
            try {
                int k = FindGameInfoListIndex(promotGames_Addition, result->game_id);
                if (k < 0) {
                    PromotDebug::LogError("Unknown Addition Game Id:" + result->game_id);
                    continue;
                }
                PromotGamePtr game = promotGames_Addition[static_cast<size_t>(k)];
                // Only games with the required resource types may enter promotGames; the new
                // resources are assigned just in that case.
                if (ContainTargetResourceTypes(*result, promotListReplaceRequireResourceTypes)) {
                    game->resources = result->resources;
                    promotGames.push_back(game);
                    const size_t at = static_cast<size_t>(k);
                    PromotDebug::PrintMessage(
                        "Replace Promot Success :" +
                        (at < promotGames_Installed.size() ? promotGames_Installed[at]->ToString() : std::string()) +
                        " with :" + game->ToString());
                } else {
                    PromotDebug::LogError(
                        "Replace Promot Fail, Un Contain Promot Resource Type return back to unPromot " + game->name);
                    unPromotGames.push_back(game);
                }
                // Additions and installed games are paired by index, so both lose entry k
                // together. With additions X, Y and installed A, B, settling X leaves Y paired
                // with B. This happens after a rejection too, so that installed game is not
                // offered another replacement.
                promotGames_Addition.erase(promotGames_Addition.begin() + k);
                if (static_cast<size_t>(k) < promotGames_Installed.size())
                    promotGames_Installed.erase(promotGames_Installed.begin() + k);
            } catch (const std::exception& e) {
                PromotDebug::LogError("Error Deal Addition Game Id:" + result->game_id + "->" + e.what());
            }
        }
        // Run once after all results, so the ready lists and the callback see the complete set of
        // replacements.
        FreshResourceReadyGameList(true);
        InvokePromotGameInfosCallback();
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string("RequestAdditionResourceSuccess exception:") + e.what());
    }
}

void PromotSystemManagers::RequestPromotBroadcastsFromServer() {
    PromotDebug::PrintMessage(engine::text::Format("RequestPromotBroadcastsFromServer. hasSetCountryAndLang({0}). ",
                                                   hasSetCountryAndLang));
    // The request carries the language, so it is refused until Init has stored one.
    if (!hasSetCountryAndLang) {
        PromotDebug::LogError(
            "Require  Call  SetCountryAndLang Method to set require infos. before call "
            "RequestPromotBroadcastsFromServer");
        return;
    }
    Run(ServerConnector::RequestGameBroadcastList(
        promotFlag->game_id, lang(), [this](auto r) { RequestPromotBroadcastsSuccess(r); },
        [this](const std::string& t) { RequestPromotBroadcastsFail(t); }));
}

void PromotSystemManagers::RequestPromotBroadcastsFail(const std::string& failInfo) {
    PromotDebug::LogError("RequestPromotBroadcastsFail:" + failInfo);
}

void PromotSystemManagers::RequestPromotBroadcastsSuccess(
    const std::shared_ptr<PromotResponseBodyGameBroadcasts>& response) {
    PromotDebug::PrintMessage("RequestPromotBroadcastsSuccess:" + response->ResponeState());
    // Shares the response instead of copying it: the edits to response->result below also change
    // _promotBroadcasts, and CullInstallBroadcastGame needs it set.
    _promotBroadcasts = response;
    const std::string& own = promotFlag->game_id;
    // Null entries go first, because the filter and the sort below dereference every element.
    std::erase(response->result, nullptr);
    std::erase_if(response->result, [&](const PromotBroadcastPtr& b) {
        // Only a broadcast with type_bool() true that names the running game is removed; one
        // without a game or with an empty id stays.
        if (!b->type_bool() || !b->game || b->game->game_id.empty() || b->game->game_id != own) return false;
        PromotDebug::LogWarning("Cull target Broadcast Game is current runing game:" + b->game->ToString());
        return true;
    });
    CullInstallBroadcastGame();
    // Ascending by sort, with ties kept in the order received: values 2, 1, 2 become 1, then the
    // first 2, then the second.
    std::stable_sort(response->result.begin(), response->result.end(),
                     [](const PromotBroadcastPtr& a, const PromotBroadcastPtr& b) { return a->sort < b->sort; });
    GetPromotBroadcastInfo(nullptr, nullptr);
}

// Does nothing while the culling switch is off or no broadcasts have arrived. Entries without a
// game, or with type_bool() false, are kept whatever is installed.
void PromotSystemManagers::CullInstallBroadcastGame() {
    if (!_cullInstalledGames || !_promotBroadcasts) return;
    std::erase_if(_promotBroadcasts->result, [&](const PromotBroadcastPtr& b) {
        if (!b || !b->type_bool() || !b->game || !IsInstalled(*b->game)) return false;
        PromotDebug::LogWarning("Cull installed Broadcast Game " + b->game->ToString());
        return true;
    });
}

}  // namespace PromotSystem
