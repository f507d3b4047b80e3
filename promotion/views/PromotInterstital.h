#pragma once
// The house interstitial: a slot drawing from the hub's house-interstitial candidates,
// made on demand by the hub's show operation and kept across loads. A
// control of its template closes it by deactivating its object.

#include "promotion/views/PromotItem.h"

namespace PromotSystem {

class PromotInterstital : public PromotItem {
public:
    static constexpr const char* kTypeName = "PromotInterstital";

    bool IsPromotInfoReady() override;
    PromotGamePtr GetPromotInfo(const PromotGamePtr& cullItem) override;
};

}  // namespace PromotSystem
