/*
 * Keeps the click and reward histories of offer wall games and reads reward values from the games'
 * text. Both histories are static and loaded from the player prefs on first use. AddOfferWallItem
 * records a card's game, CheckUpdateErrorRewardValue fills in values that could not be read
 * before, and CheckNeedClaimReward tells whether a recorded game is installed and has a reward to
 * claim.
 */
#include "promotion/views/PromotOfferWallList.h"

#include <charconv>

#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "promotion/cache/PromotPlayerPrefs.h"
#include "promotion/core/PromotSystemManagers.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace PromotSystem {

using Record = PromotOfferWallList::OfferWallRecordData;

void PromotOfferWallList::ResetStatics() {
    // Clearing the flag makes the next use load the histories again. Listener ids restart at 1, so
    // an id from before the reset must not be used to remove a listener: it may now belong to
    // another.
    initedRecordDatas = false;
    OnOfferWallReward.clear();
    nextListenerId = 1;
    clickHistory = std::make_shared<RecordList>();
    rewardHistory = std::make_shared<RecordList>();
}

std::shared_ptr<Record> Record::GetFromGameInfo(const PromotResponseGameInfo& gameInfo) {
    auto record = std::make_shared<Record>();
    record->gameId = gameInfo.game_id;
    record->gameUrl = gameInfo.url;
    // An unreadable value is logged and stored as 0, which CheckUpdateErrorRewardValue later tries
    // to replace.
    record->rewardValue = GetOfferWallRewardValue(gameInfo, true);
    return record;
}

bool Record::CheckWaitForClaimReward(PromotSystemManagers& manager) const {
    // A value of 0 or less can't be claimed, and it spares the install query.
    return rewardValue > 0 && manager.IsInstalled(gameUrl);
}

bool Record::ContainInList(const RecordList& list, const std::string& id) {
    for (const auto& r : list) {
        if (r && r->gameId == id) return true;
    }
    return false;
}

const jsonmap::FieldMap<Record>& Record::JsonFields() {
    // Built once, on the first call. The strings are the JSON keys, so renaming one leaves that
    // field unread in JSON written under the old name.
    static const auto map = jsonmap::FieldMap<Record>()
                                .Field("gameId", &Record::gameId)
                                .Field("rewardValue", &Record::rewardValue)
                                .Field("gameUrl", &Record::gameUrl);
    return map;
}

int PromotOfferWallList::AddOfferWallRewardListener(OfferWallRewardHandler handler) {
    // The id is what the caller needs to remove the handler; ids count up and are not reused
    // before a reset.
    int id = nextListenerId++;
    OnOfferWallReward.emplace_back(id, std::move(handler));
    return id;
}

void PromotOfferWallList::RemoveOfferWallRewardListener(int id) {
    std::erase_if(OnOfferWallReward, [id](const auto& entry) { return entry.first == id; });
}

void PromotOfferWallList::CheckInitedCacheData() {
    // Methods that read or change the histories call this first; the flag limits the load to one
    // until the next reset.
    if (initedRecordDatas) return;
    PromotPlayerPrefs::GetListValue(PromotPlayerPrefs::OfferWallClickHistoryPrefsKey, clickHistory);
    PromotPlayerPrefs::GetListValue(PromotPlayerPrefs::OfferWallRewardHistoryPrefsKey, rewardHistory);
    initedRecordDatas = true;
}

void PromotOfferWallList::SaveClickHistory() {
    // Call only after CheckInitedCacheData: saving before the load would write the empty starting
    // list over the stored history.
    PromotPlayerPrefs::SetListValue(PromotPlayerPrefs::OfferWallClickHistoryPrefsKey, *clickHistory);
}

bool PromotOfferWallList::CheckAllowOfferWallButton() {
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    return hub && hub->CheckAllowOfferWallButton();
}

bool PromotOfferWallList::CheckHasAddRewardEvent(bool logNullError) {
    const bool has = !OnOfferWallReward.empty();
    if (!has && logNullError) PromotDebug::LogError("Didn't Add PromotOfferWallList.OnOfferWallReward Events");
    return has;
}

bool PromotOfferWallList::CheckNeedClaimReward(bool requireHasAddRewardEvent) {
    CheckInitedCacheData();
    // A caller may demand a listener, since without one nobody would be told of the reward.
    if (requireHasAddRewardEvent && !CheckHasAddRewardEvent(false)) return false;
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    if (!hub || clickHistory->empty()) return false;
    for (const auto& r : *clickHistory) {
        if (r && r->CheckWaitForClaimReward(*hub)) return true;
    }
    return false;
}

void PromotOfferWallList::AddOfferWallItem(PromotDetailFillItem* item) {
    if (!item || !item->isOfferWallRewardItem) {
        PromotDebug::Log("Ignore not offer wall item");
        return;
    }
    const PromotGamePtr& game = item->gameInfo;
    if (!game || !CheckAllowOfferWall(*game)) {
        PromotDebug::Log("Ignore empty offer wall reward Infos item");
        return;
    }
    CheckInitedCacheData();
    // A game already in the click history is ignored, and so is a rewarded one that is still
    // installed. A rewarded game that is no longer installed is recorded again. The hub is asked
    // only for a rewarded game, and a missing hub counts as not installed.
    const bool inClick = Record::ContainInList(*clickHistory, game->game_id);
    const bool inReward = !inClick && Record::ContainInList(*rewardHistory, game->game_id);
    PromotSystemManagers* hub = inReward ? PromotSystemManagers::Instance() : nullptr;
    const bool installed = hub && hub->IsInstalled(game->url);
    if (!inClick && !(inReward && installed)) {
        clickHistory->push_back(Record::GetFromGameInfo(*game));
        SaveClickHistory();
    } else {
        PromotDebug::LogWarning(engine::text::Format(
            "offer wall Ignore already exist item. containedInClickHistory:({0}), containedInRewardHistory:({1}), "
            "isRewardAndInstalled:({2})",
            inClick, inReward, inReward && installed));
    }
}

void PromotOfferWallList::CheckUpdateErrorRewardValue() {
    CheckInitedCacheData();
    if (clickHistory->empty()) return;
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    // Without a loaded game list each lookup would fail and log a warning for nothing.
    if (!hub || hub->promotGamesCount() == 0) return;
    bool changed = false;
    for (const auto& r : *clickHistory) {
        // Only records with value 0 are looked up again: if the game's text now reads 50, the
        // record becomes 50, while a value that is already set stays as it was.
        if (!r || r->rewardValue != 0) continue;
        PromotGamePtr game = hub->GetGameInfoFromAllGameList(r->gameId);
        if (!game) {
            PromotDebug::LogWarning("didn't find target game info. game id:(" + r->gameId + ")");
            continue;
        }
        int value = GetOfferWallRewardValue(*game, true);
        if (value == 0) continue;
        PromotDebug::LogWarning(engine::text::Format(
            "CheckUpdateErrorRewardValue. game id:({0}). Reward Value change from:({1}) to:({2})", r->gameId,
            r->rewardValue, value));
        r->rewardValue = value;
        changed = true;
    }
    // One save covers all the records changed in the loop.
    if (changed) SaveClickHistory();
}

bool PromotOfferWallList::CheckAllowOfferWall(const PromotResponseGameInfo& gameInfo) {
    // Having no reward is normal for a game, so the value is read here without logging an error.
    return !gameInfo.gtoken_desc.empty() && GetOfferWallRewardValue(gameInfo, false) != 0;
}

int PromotOfferWallList::GetOfferWallRewardValue(const PromotResponseGameInfo& gameInfo, bool logEmptyError) {
    std::string text = engine::text::Trim(gameInfo.gtoken);
    // from_chars accepts no leading plus, so it is removed: "+25" gives 25. In "+-5" the plus
    // stays, which makes the parse fail rather than yield -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.erase(0, 1);
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be one number that fits an int. "12x" stops early and "3000000000"
    // overflows, and both give 0, the same answer as an empty text.
    if (text.empty() || ec != std::errc() || ptr != end) value = 0;
    if (value == 0 && logEmptyError) PromotDebug::LogError("Error Offer Wall Token Value: (" + gameInfo.gtoken + ")");
    return value;
}

void PromotOfferWallList::SetOfferWallRewardItemFlag(PromotDetailFillItem* item, bool isOfferWallRewardItem) {
    if (item) item->isOfferWallRewardItem = isOfferWallRewardItem;
}

void PromotOfferWallList::SetOfferWallRewardItemFlag(const std::vector<engine::Ref<PromotDetailFillItem>>& list,
                                                     bool isOfferWallRewardItem) {
    // Empty entries in the list are skipped by the null test of the single-card version.
    for (const auto& item : list) SetOfferWallRewardItemFlag(item.Get(), isOfferWallRewardItem);
}

}  // namespace PromotSystem
