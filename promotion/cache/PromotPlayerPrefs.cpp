/*
 * Keeps boolean marks and three lists of click records in the preference store. Each list follows
 * one path: its getter loads the cached copy through GetListValue when needed, the lookup searches
 * that copy, and adding appends a record and saves the list at once. Getters return a reference to
 * the cached list itself, so a change made through it is seen by later lookups and reaches the
 * store with the next save of that list.
 */
#include "promotion/cache/PromotPlayerPrefs.h"

#include "engine/text/Strings.h"

namespace PromotSystem {

bool PromotPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    // The default goes through the same parsing as a stored text. Case and surrounding spaces are
    // ignored, but a stored text other than "true", such as "1", gives false even when the default
    // is true.
    std::string text = defaultValue ? "True" : "False";
    if (engine::PlayerPrefs::HasKey(key)) text = engine::PlayerPrefs::GetString(key);
    std::string lower = engine::text::ToLower(engine::text::Trim(text));
    return lower == "true";
}

void PromotPlayerPrefs::SetBool(const std::string& key, bool value) {
    engine::PlayerPrefs::SetString(key, value ? "True" : "False");
}

PromotPlayerPrefs::RecordList& PromotPlayerPrefs::GetInnerInstallOtherRecordData() {
    // GetListValue leaves the pointer set even when nothing is stored, which makes the dereference
    // below valid.
    GetListValue(InnerInstallOtherRecordDatasPrefsKey, innerInstallOtherRecordDatas);
    return *innerInstallOtherRecordDatas;
}

PromotPlayerPrefs::Record::Ptr PromotPlayerPrefs::CheckHasRecordInnerInstallOtherClickEvent(const std::string& id) {
    return Record::CheckGetFromList_ByGameId(GetInnerInstallOtherRecordData(), id);
}

void PromotPlayerPrefs::AddInnerInstallOtherClickEvent(const PromotResponseGameInfo* gameInfo,
                                                       const std::string& account, const std::string& game,
                                                       const std::string& broadcast) {
    auto record = std::make_shared<Record>();
    record->ResetValues(gameInfo, account, game, broadcast);
    // Appended without looking for a record of the same game, so two calls leave two entries; a
    // caller that wants one must look it up first.
    GetInnerInstallOtherRecordData().push_back(record);
    SaveInnerInstallOtheRecordData();
}

void PromotPlayerPrefs::SaveInnerInstallOtheRecordData() {
    // Going through the getter matters: a save before the first read loads the stored list, where
    // a still empty cache would have nothing to write.
    SetListValue(InnerInstallOtherRecordDatasPrefsKey, GetInnerInstallOtherRecordData());
}

PromotPlayerPrefs::RecordList& PromotPlayerPrefs::GetInnerFirstClickRecordData() {
    GetListValue(InnerFirstClickRecordDatasPrefsKey, innerFirstClickRecordList);
    return *innerFirstClickRecordList;
}

PromotPlayerPrefs::Record::Ptr PromotPlayerPrefs::CheckHasRecordInnerFirstClickEvent(const std::string& id) {
    return Record::CheckGetFromList_ByGameId(GetInnerFirstClickRecordData(), id);
}

PromotPlayerPrefs::Record::Ptr PromotPlayerPrefs::AddInnerFirstClickEvent(const PromotResponseGameInfo* gameInfo,
                                                                          const std::string& account,
                                                                          const std::string& game,
                                                                          const std::string& broadcast) {
    auto record = std::make_shared<Record>();
    record->ResetValues(gameInfo, account, game, broadcast);
    GetInnerFirstClickRecordData().push_back(record);
    SaveInnerFirstClickRecordData();
    // This is the same shared object that the list holds, so a caller can change it and then call
    // SaveInnerFirstClickRecordData to store the change.
    return record;
}

void PromotPlayerPrefs::SaveInnerFirstClickRecordData() {
    SetListValue(InnerFirstClickRecordDatasPrefsKey, GetInnerFirstClickRecordData());
}

PromotPlayerPrefs::RecordList& PromotPlayerPrefs::GetBroadcastFirstClickRecordData() {
    GetListValue(BroadcastFirstClickRecordDatasPrefsKey, broadcastFirstClickRecordDatas);
    return *broadcastFirstClickRecordDatas;
}

PromotPlayerPrefs::Record::Ptr PromotPlayerPrefs::CheckHasRecordBroadcastFirstClickEvent(const std::string& id) {
    // Matched by broadcast id, unlike the other two lists, which are searched by game id.
    return Record::CheckGetFromList_ByBroadcastId(GetBroadcastFirstClickRecordData(), id);
}

PromotPlayerPrefs::Record::Ptr PromotPlayerPrefs::AddBroadcastFirstClickEvent(const std::string& game_id,
                                                                              const std::string& broadcast) {
    auto record = std::make_shared<Record>();
    // There is no game info or account at this point, so ResetValues must go on accepting a null
    // first argument.
    record->ResetValues(nullptr, "", game_id, broadcast);
    GetBroadcastFirstClickRecordData().push_back(record);
    SaveBroadcastFirstClickRecordData();
    return record;
}

void PromotPlayerPrefs::SaveBroadcastFirstClickRecordData() {
    SetListValue(BroadcastFirstClickRecordDatasPrefsKey, GetBroadcastFirstClickRecordData());
}

}  // namespace PromotSystem
