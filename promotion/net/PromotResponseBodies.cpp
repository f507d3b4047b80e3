/*
 * Repairs the received replies and answers questions about them. The repair overrides run through
 * ExplainValues, after the members have been filled: they clean the lists of games, resources and
 * broadcasts, and turn the interstitial positions from text into numbers. CheckAllowInterstitialAd
 * relies on that step, and the other readers work on the lists as they then stand. The field maps
 * share code and msg through BaseFields and add the members of their own reply.
 */
#include "promotion/net/PromotResponseBodies.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "promotion/net/JsonCustom.h"
#include "promotion/net/PromotDebug.h"

namespace PromotSystem {

namespace {

// Starts a map for any reply derived from the base message, so the two common keys are written in
// one place. It returns by value; callers add to the copy before storing it as static.
template <class T>
jsonmap::FieldMap<T> BaseFields() {
    // The member pointers belong to the base, hence the explicit std::string; the word template is
    // needed because FieldMap<T> depends on T.
    return jsonmap::FieldMap<T>()
        .template Field<std::string>("code", &T::code)
        .template Field<std::string>("msg", &T::msg);
}

}  // namespace

const jsonmap::FieldMap<PromotResponseBodyBaseMessage>& PromotResponseBodyBaseMessage::JsonFields() {
    static const auto map = BaseFields<PromotResponseBodyBaseMessage>();
    return map;
}

void PromotResponseBodyPromotFlag::CheckAndFixNullError() {
    // Assigning replaces the earlier list, so a second ExplainValues does not double the
    // positions.
    _enable_interstitial_posList = JsonCustom::StringForceToListInt(enable_interstitial_pos);
}

// Restricts only when there is something to restrict by: before ExplainValues, with an empty text
// or with an empty list, each position is allowed. With the list {2, 5}, position number 5 gives
// true and 3 gives false.
bool PromotResponseBodyPromotFlag::CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const {
    const int number = static_cast<int>(adPosition);
    bool result = true;
    if (ExplainedValueFlag() && !enable_interstitial_pos.empty() && !_enable_interstitial_posList.empty())
        result = std::find(_enable_interstitial_posList.begin(), _enable_interstitial_posList.end(), number) !=
                 _enable_interstitial_posList.end();
    // For the log only. The numbers are joined without a separator, so {1, 2} shows as "12"; the
    // count printed before it tells this from a single 12.
    std::string joined;
    for (int n : _enable_interstitial_posList) joined += std::to_string(n);
    PromotDebug::LogToDoTestInfo(
        engine::text::Format("CheckAllowInterstitialAd. result:({0}) AdPosition:({1}:{2})", result,
                             EnumName(adPosition), number) +
        engine::text::Format("   ExplainedValueFlag:({0}), enable_interstitial_pos:({1})", ExplainedValueFlag(),
                             enable_interstitial_pos) +
        engine::text::Format("\n    enable_interstitial_posList. Count:({0}):({1})",
                             _enable_interstitial_posList.size(), joined));
    return result;
}

const jsonmap::FieldMap<PromotResponseBodyPromotFlag>& PromotResponseBodyPromotFlag::JsonFields() {
    using T = PromotResponseBodyPromotFlag;
    // The parsed position list is left out of the map, since it is derived from
    // enable_interstitial_pos.
    static const auto map = BaseFields<T>()
                                .Field("enable_promote_other", &T::enable_promote_other)
                                .Field("enable_cash_ad_banner", &T::enable_cash_ad_banner)
                                .Field("enable_cash_ad_interstitial", &T::enable_cash_ad_interstitial)
                                .Field("enable_cash_ad_rewardedvideo", &T::enable_cash_ad_rewardedvideo)
                                .Field("enable_offerwall", &T::enable_offerwall)
                                .Field("enable_moregame_interstitial", &T::enable_moregame_interstitial)
                                .Field("enable_interstitial_pos", &T::enable_interstitial_pos)
                                .Field("account_id", &T::account_id)
                                .Field("game_id", &T::game_id)
                                .Field("account_url", &T::account_url)
                                .Field("game_url", &T::game_url);
    return map;
}

// Each list is repaired on its own, so an empty one does not affect the others.
void PromotResponseBodyOnPromotGames::CheckAndFixNullError() {
    PromotResponseGameInfoAndResource::CheckAndFixNullError(special_games);
    PromotResponseGameInfoAndResource::CheckAndFixNullError(inner_games);
    PromotResponseGameInfoAndResource::CheckAndFixNullError(ext_games);
}

int PromotResponseBodyOnPromotGames::SetPromotGameList(std::vector<PromotGamePtr>& promotGames) const {
    // Runs before the copy, so the caller must not pass one of this record's own lists.
    promotGames.clear();
    // Special games displace the rest: 2 special and 3 inner games give 2 entries, while 0
    // special, 3 inner and 4 external give 7.
    if (!special_games.empty()) {
        promotGames = special_games;
    } else {
        promotGames = inner_games;
        promotGames.insert(promotGames.end(), ext_games.begin(), ext_games.end());
    }
    return static_cast<int>(promotGames.size());
}

bool PromotResponseBodyOnPromotGames::CheckIfInSpecialGameList(const std::string& game_id) const {
    // The null test lets this work on a reply that has not been repaired yet; an empty list gives
    // false.
    return std::any_of(special_games.begin(), special_games.end(),
                       [&](const PromotGamePtr& g) { return g && g->game_id == game_id; });
}

const jsonmap::FieldMap<PromotResponseBodyOnPromotGames>& PromotResponseBodyOnPromotGames::JsonFields() {
    using T = PromotResponseBodyOnPromotGames;
    static const auto map = BaseFields<T>()
                                .Field("special_games", &T::special_games)
                                .Field("inner_games", &T::inner_games)
                                .Field("ext_games", &T::ext_games);
    return map;
}

void PromotResponseBodyUnPromotGames::CheckAndFixNullError() {
    PromotResponseGameInfoAndResource::CheckAndFixNullError(games);
}

const jsonmap::FieldMap<PromotResponseBodyUnPromotGames>& PromotResponseBodyUnPromotGames::JsonFields() {
    using T = PromotResponseBodyUnPromotGames;
    static const auto map = BaseFields<T>().Field("games", &T::games);
    return map;
}

void PromotResponseBodyPromotResources::CheckAndFixNullError() {
    PromotResponseResourceInfoList::CheckAndFixNullError(results);
}

const jsonmap::FieldMap<PromotResponseBodyPromotResources>& PromotResponseBodyPromotResources::JsonFields() {
    using T = PromotResponseBodyPromotResources;
    static const auto map = BaseFields<T>().Field("results", &T::results);
    return map;
}

void PromotResponseBodyGameBroadcasts::CheckAndFixNullError() {
    // Must come before the loop below, which uses each entry without a null test.
    DropNullEntries(result, [](size_t i) {
        PromotDebug::LogError("List CheckAndFixNullError  Exception null broadcast at index " + std::to_string(i) +
                              " dropped");
    });
    for (auto& b : result) {
        // A broadcast may come without a game; it is kept, and its game stays null for readers to
        // check.
        if (b->game) b->game->CheckAndFixNullError();
    }
}

const jsonmap::FieldMap<PromotResponseBodyGameBroadcasts>& PromotResponseBodyGameBroadcasts::JsonFields() {
    using T = PromotResponseBodyGameBroadcasts;
    static const auto map = BaseFields<T>().Field("result", &T::result);
    return map;
}

}  // namespace PromotSystem
