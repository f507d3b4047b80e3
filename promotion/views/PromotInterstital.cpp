/*
 * Draws the slot's game from the hub's interstitial candidates; without a hub the slot counts as
 * not ready, and the base class clears its cards.
 */
#include "promotion/views/PromotInterstital.h"

#include "promotion/core/PromotSystemManagers.h"

namespace PromotSystem {

bool PromotInterstital::IsPromotInfoReady() {
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    return hub && hub->IsPromotInterstitialReady();
}

PromotGamePtr PromotInterstital::GetPromotInfo(const PromotGamePtr& cullItem) {
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    return hub ? hub->GetPromotInterstitialInfo(true, cullItem) : nullptr;
}

}  // namespace PromotSystem
