/*
 * Gives the replies a common base that runs the repair in a fixed way: ExplainValues sets a flag
 * and calls the virtual CheckAndFixNullError, which each reply with content overrides. It has to
 * be called after the fields are filled, because the repair works on what is there at that moment.
 * Later the flag tells readers whether derived values can be relied on.
 */
#pragma once
// The reply records of the promotion server: the common code and message,
// and the five replies with content (switches, promoted and other games,
// resources, broadcasts). Each repairs itself once received
// (ExplainValues), so later readers never meet a null list.

#include <memory>
#include <string>
#include <vector>

#include "json/FieldMap.h"
#include "promotion/net/InterstitialAdPosition.h"
#include "promotion/net/PromotResponseBroadcastInfo.h"
#include "promotion/net/PromotResponseGameInfo.h"
#include "promotion/net/PromotResponseResourceInfo.h"

namespace PromotSystem {

// Also usable alone for a reply with just code and msg; the repair then has nothing to do.
struct PromotResponseBodyBaseMessage {
    static constexpr const char* kTypeName = "PromotResponseBodyBaseMessage";
    std::string code;
    std::string msg;

    virtual ~PromotResponseBodyBaseMessage() = default;
    virtual std::string ToString() const { return ResponeState(); }
    virtual void CheckAndFixNullError() {}
    // Call this rather than CheckAndFixNullError, which would leave the flag unset. The flag does
    // not block a second run; the repair is simply done again.
    void ExplainValues() {
        _explainedValueFlag = true;
        CheckAndFixNullError();
    }
    bool ExplainedValueFlag() const { return _explainedValueFlag; }
    // Code "0" with msg "ok" gives "{0,ok}"; the parts are not quoted or escaped, so this is text
    // for reading, not JSON.
    std::string ResponeState() const { return "{" + code + "," + msg + "}"; }

    static const jsonmap::FieldMap<PromotResponseBodyBaseMessage>& JsonFields();

private:
    // Not among the mapped fields, so it tells of a local step and not of anything the server
    // sent.
    bool _explainedValueFlag = false;
};

struct PromotResponseBodyPromotFlag : PromotResponseBodyBaseMessage {
    static constexpr const char* kTypeName = "PromotResponseBodyPromotFlag";
    // The one switch held as bool; the other enable_ members are strings and need interpreting by
    // their reader.
    bool enable_promote_other = false;
    std::string enable_cash_ad_banner;
    std::string enable_cash_ad_interstitial;
    std::string enable_cash_ad_rewardedvideo;
    std::string enable_offerwall;
    std::string enable_moregame_interstitial;
    std::string enable_interstitial_pos;
    std::string account_id;
    std::string game_id;
    std::string account_url;
    std::string game_url;

    void CheckAndFixNullError() override;
    bool CheckAllowInterstitialAd(InterstitialAdPosition adPosition) const;
    // Empty until ExplainValues has run. The reference points into this record, so it must not
    // outlive it.
    const std::vector<int>& enable_interstitial_posList() const { return _enable_interstitial_posList; }

    static const jsonmap::FieldMap<PromotResponseBodyPromotFlag>& JsonFields();

private:
    // Derived from enable_interstitial_pos; changing that text later has no effect here until the
    // repair runs again.
    std::vector<int> _enable_interstitial_posList;
};

struct PromotResponseBodyOnPromotGames : PromotResponseBodyBaseMessage {
    static constexpr const char* kTypeName = "PromotResponseBodyOnPromotGames";
    std::vector<PromotGamePtr> special_games;
    std::vector<PromotGamePtr> inner_games;
    std::vector<PromotGamePtr> ext_games;

    void CheckAndFixNullError() override;
    // Fills the list with the special games when there are any, else with
    // the inner games followed by the external ones; the new count.
    int SetPromotGameList(std::vector<PromotGamePtr>& promotGames) const;
    // Looks at special_games only: a game listed just as inner or external gives false.
    bool CheckIfInSpecialGameList(const std::string& game_id) const;

    static const jsonmap::FieldMap<PromotResponseBodyOnPromotGames>& JsonFields();
};

struct PromotResponseBodyUnPromotGames : PromotResponseBodyBaseMessage {
    static constexpr const char* kTypeName = "PromotResponseBodyUnPromotGames";
    std::vector<PromotGamePtr> games;

    void CheckAndFixNullError() override;
    static const jsonmap::FieldMap<PromotResponseBodyUnPromotGames>& JsonFields();
};

struct PromotResponseBodyPromotResources : PromotResponseBodyBaseMessage {
    static constexpr const char* kTypeName = "PromotResponseBodyPromotResources";
    // Grouped by game, one entry per result, unlike the flat game lists above.
    std::vector<std::shared_ptr<PromotResponseGameIDResource>> results;

    void CheckAndFixNullError() override;
    static const jsonmap::FieldMap<PromotResponseBodyPromotResources>& JsonFields();
};

struct PromotResponseBodyGameBroadcasts : PromotResponseBodyBaseMessage {
    static constexpr const char* kTypeName = "PromotResponseBodyGameBroadcasts";
    // Null entries are dropped by the repair, but the game inside an entry may still be null.
    std::vector<PromotBroadcastPtr> result;

    void CheckAndFixNullError() override;
    static const jsonmap::FieldMap<PromotResponseBodyGameBroadcasts>& JsonFields();
};

}  // namespace PromotSystem
