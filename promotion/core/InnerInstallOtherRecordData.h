#pragma once
// A stored record of one click on a promoted game or broadcast: which game
// was clicked, for whom it was promoted, and whether its first click and
// the install it may lead to were reported. Lists of these live in the
// preference store as JSON arrays.

#include <memory>
#include <string>
#include <vector>

#include "json/FieldMap.h"

namespace PromotSystem {

struct PromotResponseGameInfo;

struct InnerInstallOtherRecordData {
    static constexpr const char* kTypeName = "InnerInstallOtherRecordData";
    std::string gameName;
    std::string gameId;
    std::string gameUrl;
    std::string promot_account_id;
    std::string promot_game_id;
    std::string promot_broadcast_id;
    std::string showBroadcast_game_id;
    bool hasSendInnerInstallOther = false;
    bool hasSendInnerFirstClick = false;

    std::string GetSendGameId() const {
        return promot_broadcast_id.empty() ? gameId : showBroadcast_game_id;
    }
    void ResetValues(const PromotResponseGameInfo* gameInfo, const std::string& _promot_account_id,
                     const std::string& _promot_game_id, const std::string& _promot_broadcast_id);

    using Ptr = std::shared_ptr<InnerInstallOtherRecordData>;
    static Ptr CheckGetFromList_ByGameId(const std::vector<Ptr>& list, const std::string& gameId);
    static Ptr CheckGetFromList_ByBroadcastId(const std::vector<Ptr>& list, const std::string& broadcast_id);

    static const jsonmap::FieldMap<InnerInstallOtherRecordData>& JsonFields();
};

}  // namespace PromotSystem
