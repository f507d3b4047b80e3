/*
 * Fills a click record from a game and the ids it was promoted under, finds records in a list by
 * id, and maps the record's fields to JSON. ResetValues stores either a direct click or a
 * broadcast click, and GetSendGameId later tells the two apart by whether promot_broadcast_id is
 * empty.
 */
#include "promotion/core/InnerInstallOtherRecordData.h"

#include "promotion/net/PromotResponseGameInfo.h"

namespace PromotSystem {

// Overwrites all nine fields, so a record can be reused without traces of its earlier click.
void InnerInstallOtherRecordData::ResetValues(const PromotResponseGameInfo* gameInfo,
                                              const std::string& _promot_account_id,
                                              const std::string& _promot_game_id,
                                              const std::string& _promot_broadcast_id) {
    // A null or empty game still gives a valid record, just with blank game fields.
    if (PromotResponseGameInfo::IsNullOrEmpty(gameInfo)) {
        gameId.clear();
        gameName.clear();
        gameUrl.clear();
    } else {
        gameId = gameInfo->game_id;
        gameName = gameInfo->name;
        gameUrl = gameInfo->url;
    }
    hasSendInnerInstallOther = false;
    hasSendInnerFirstClick = false;
    // The promoting game's id goes to one of two fields. With broadcast "b1" and game "g7",
    // showBroadcast_game_id becomes "g7", promot_game_id is emptied and GetSendGameId returns
    // "g7". With no broadcast, promot_game_id becomes "g7" and GetSendGameId returns gameId.
    if (_promot_broadcast_id.empty()) {
        showBroadcast_game_id.clear();
        promot_account_id = _promot_account_id;
        promot_game_id = _promot_game_id;
    } else {
        showBroadcast_game_id = _promot_game_id;
        promot_account_id.clear();
        promot_game_id.clear();
    }
    promot_broadcast_id = _promot_broadcast_id;
}

// Returns the first match and skips null entries; null means no record has this id.
InnerInstallOtherRecordData::Ptr InnerInstallOtherRecordData::CheckGetFromList_ByGameId(const std::vector<Ptr>& list,
                                                                                       const std::string& id) {
    for (const auto& r : list) {
        if (r && r->gameId == id) return r;
    }
    return nullptr;
}

// Direct clicks hold an empty broadcast id, so an empty id here matches the first of those.
InnerInstallOtherRecordData::Ptr InnerInstallOtherRecordData::CheckGetFromList_ByBroadcastId(
    const std::vector<Ptr>& list, const std::string& id) {
    for (const auto& r : list) {
        if (r && r->promot_broadcast_id == id) return r;
    }
    return nullptr;
}

const jsonmap::FieldMap<InnerInstallOtherRecordData>& InnerInstallOtherRecordData::JsonFields() {
    using T = InnerInstallOtherRecordData;
    // Built once, on the first call. The names are the keys of stored records, so a renamed key no
    // longer matches what was saved under the old one.
    static const auto map = jsonmap::FieldMap<T>()
                                .Field("gameName", &T::gameName)
                                .Field("gameId", &T::gameId)
                                .Field("gameUrl", &T::gameUrl)
                                .Field("promot_account_id", &T::promot_account_id)
                                .Field("promot_game_id", &T::promot_game_id)
                                .Field("promot_broadcast_id", &T::promot_broadcast_id)
                                .Field("showBroadcast_game_id", &T::showBroadcast_game_id)
                                .Field("hasSendInnerInstallOther", &T::hasSendInnerInstallOther)
                                .Field("hasSendInnerFirstClick", &T::hasSendInnerFirstClick);
    return map;
}

}  // namespace PromotSystem
