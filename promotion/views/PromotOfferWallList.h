#pragma once
// The offer wall's rules and its two stored histories: which promoted games
// pay a reward for being installed, the taps on offer-wall cards (kept on
// the device until the tapped game is installed and the reward claimed),
// and whether a reward waits. The histories are read from the preference
// store once per run and written after every change.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "json/FieldMap.h"
#include "promotion/net/PromotResponseGameInfo.h"

namespace PromotSystem {

class PromotDetailFillItem;
class PromotSystemManagers;

class PromotOfferWallList : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "PromotOfferWallList";

    struct OfferWallRecordData {
        static constexpr const char* kTypeName = "OfferWallRecordData";
        std::string gameId;
        int rewardValue = 0;
        std::string gameUrl;

        static std::shared_ptr<OfferWallRecordData> GetFromGameInfo(const PromotResponseGameInfo& gameInfo);
        bool CheckWaitForClaimReward(PromotSystemManagers& manager) const;
        static bool ContainInList(const std::vector<std::shared_ptr<OfferWallRecordData>>& list,
                                  const std::string& gameId);
        static const jsonmap::FieldMap<OfferWallRecordData>& JsonFields();
    };
    using RecordList = std::vector<std::shared_ptr<OfferWallRecordData>>;
    using OfferWallRewardHandler = std::function<void(int totalReward)>;

    bool allowEscapeToClose = false;
    bool destroyToClose = true;
    engine::Ref<engine::GameObject> rootItem;

    // The reward event: one listener per id; a removed id is ignored.
    static int AddOfferWallRewardListener(OfferWallRewardHandler handler);
    static void RemoveOfferWallRewardListener(int id);

    static bool CheckAllowOfferWallButton();
    static bool CheckHasAddRewardEvent(bool logNullError);
    static bool CheckNeedClaimReward(bool requireHasAddRewardEvent);
    static void AddOfferWallItem(PromotDetailFillItem* item);
    static void CheckUpdateErrorRewardValue();
    static bool CheckAllowOfferWall(const PromotResponseGameInfo& gameInfo);
    static int GetOfferWallRewardValue(const PromotResponseGameInfo& gameInfo, bool logEmptyError);
    static void SetOfferWallRewardItemFlag(PromotDetailFillItem* item, bool isOfferWallRewardItem);
    static void SetOfferWallRewardItemFlag(const std::vector<engine::Ref<PromotDetailFillItem>>& list,
                                           bool isOfferWallRewardItem);
    static void CheckInitedCacheData();

    static const RecordList& offerWallClickHistory() { return *clickHistory; }
    static const RecordList& offerWallRewardHistory() { return *rewardHistory; }

    static void ResetStatics();

private:
    static void SaveClickHistory();

    static inline bool initedRecordDatas = false;
    static inline std::vector<std::pair<int, OfferWallRewardHandler>> OnOfferWallReward;
    static inline int nextListenerId = 1;
    static inline std::shared_ptr<RecordList> clickHistory = std::make_shared<RecordList>();
    static inline std::shared_ptr<RecordList> rewardHistory = std::make_shared<RecordList>();
};

}  // namespace PromotSystem
