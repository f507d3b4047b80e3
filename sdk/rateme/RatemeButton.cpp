/*
 * Passes a pointer release on to the hub's ShowGameRatePage, or does nothing without a hub.
 */
#include "sdk/rateme/RatemeButton.h"

#include "sdk/hub/SDKManager.h"

void RatemeButton::ShowGameRatePage() {
    if (SDKManager* hub = SDKManager::Instance()) hub->ShowGameRatePage();
}

void RatemeButton::OnPointerUp(engine::PointerEventData&) { ShowGameRatePage(); }
