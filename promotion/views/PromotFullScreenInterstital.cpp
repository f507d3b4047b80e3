/*
 * Draws the slot's game from the hub's full-screen interstitial candidates; without a hub nothing
 * is ready and no game is returned, so the base class keeps the slot hidden.
 */
#include "promotion/views/PromotFullScreenInterstital.h"

#include "promotion/core/PromotSystemManagers.h"

namespace PromotSystem {

bool PromotFullScreenInterstital::IsPromotInfoReady() {
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    return hub && hub->IsPromotFullScreenInterstitialReady();
}

PromotGamePtr PromotFullScreenInterstital::GetPromotInfo(const PromotGamePtr& cullItem) {
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    return hub ? hub->GetPromotFullScreenInterstitialInfo(true, cullItem) : nullptr;
}

}  // namespace PromotSystem
