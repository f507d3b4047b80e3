#pragma once
// Every key the promotion library keeps in the preference store, and how
// its values are written: one boolean mark and lists of click records as
// JSON arrays. Each list is read from the store at most once per run; the
// cached list is then the only copy, changed in place and saved whole.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "promotion/core/InnerInstallOtherRecordData.h"
#include "promotion/net/JsonCustom.h"

namespace PromotSystem {

struct PromotResponseGameInfo;

class PromotPlayerPrefs {
public:
    static constexpr const char* PrefsKeyHeader = "PromotSystem.";
    static constexpr const char* HasSendInstallEventPrefsKey = "PromotSystem.HasSendInstallEvent";
    static constexpr const char* InnerInstallOtherRecordDatasPrefsKey = "PromotSystem.InnerInstallOtherRecordDatas";
    static constexpr const char* InnerFirstClickRecordDatasPrefsKey = "PromotSystem.InnerFirstClickRecordDatas";
    static constexpr const char* BroadcastFirstClickRecordDatasPrefsKey = "PromotSystem.BroadcastFirstClickRecordDatas";
    static constexpr const char* OfferWallClickHistoryPrefsKey = "PromotSystem.OfferWallClickHistory";
    static constexpr const char* OfferWallRewardHistoryPrefsKey = "PromotSystem.OfferWallRewardHistory";

    using Record = InnerInstallOtherRecordData;
    using RecordList = std::vector<Record::Ptr>;
    template <class T>
    using List = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    static bool hasSendInstalledEvent() { return GetBool(HasSendInstallEventPrefsKey, false); }
    static void set_hasSendInstalledEvent(bool value) { SetBool(HasSendInstallEventPrefsKey, value); }

    // A fresh list from the store; empty for a missing or unreadable value
    // (null entries are dropped).
    template <class T>
    static List<T> GetListValue(const std::string& key) {
        if (std::find(initedListPrefsKeys.begin(), initedListPrefsKeys.end(), key) == initedListPrefsKeys.end())
            initedListPrefsKeys.push_back(key);
        auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
        if (!engine::PlayerPrefs::HasKey(key)) return list;
        bool ok = false;
        auto read = JsonCustom::ToObject<std::vector<std::shared_ptr<T>>>(engine::PlayerPrefs::GetString(key), ok);
        if (ok && read) {
            std::erase(*read, nullptr);
            return read;
        }
        return list;
    }
    // Fills `list` from the store when it is none, or empty and not yet
    // read this run.
    template <class T>
    static void GetListValue(const std::string& key, List<T>& list) {
        bool inited =
            std::find(initedListPrefsKeys.begin(), initedListPrefsKeys.end(), key) != initedListPrefsKeys.end();
        if (!list || (list->empty() && !inited)) list = GetListValue<T>(key);
    }
    template <class T>
    static void SetListValue(const std::string& key, const std::vector<std::shared_ptr<T>>& value) {
        engine::PlayerPrefs::SetString(key, JsonCustom::ToJson(value));
    }

    static RecordList& GetInnerInstallOtherRecordData();
    static Record::Ptr CheckHasRecordInnerInstallOtherClickEvent(const std::string& game_id);
    static void AddInnerInstallOtherClickEvent(const PromotResponseGameInfo* gameInfo,
                                               const std::string& promot_account_id,
                                               const std::string& promot_game_id,
                                               const std::string& promot_broadcast_id);
    static void SaveInnerInstallOtheRecordData();

    static RecordList& GetInnerFirstClickRecordData();
    static Record::Ptr CheckHasRecordInnerFirstClickEvent(const std::string& game_id);
    static Record::Ptr AddInnerFirstClickEvent(const PromotResponseGameInfo* gameInfo,
                                               const std::string& promot_account_id,
                                               const std::string& promot_game_id,
                                               const std::string& promot_broadcast_id);
    static void SaveInnerFirstClickRecordData();

    static RecordList& GetBroadcastFirstClickRecordData();
    static Record::Ptr CheckHasRecordBroadcastFirstClickEvent(const std::string& broadcast_Id);
    static Record::Ptr AddBroadcastFirstClickEvent(const std::string& game_id,
                                                   const std::string& promot_broadcast_id);
    static void SaveBroadcastFirstClickRecordData();

private:
    friend void ResetPromotSystemStatics();
    static inline std::vector<std::string> initedListPrefsKeys;
    static inline List<Record> innerInstallOtherRecordDatas;
    static inline List<Record> innerFirstClickRecordList;
    static inline List<Record> broadcastFirstClickRecordDatas;
};

}  // namespace PromotSystem
