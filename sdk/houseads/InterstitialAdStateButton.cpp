/*
 * Polls the hub on every update, reduces three readiness flags to one state, and switches two
 * lists of objects to match it.
 */
#include "sdk/houseads/InterstitialAdStateButton.h"

bool InterstitialAdStateButton::DetectAdState() {
    SDKManager* hub = SDKManager::Instance();
    // Without a hub all three flags are false, so the no-ad objects are shown.
    isInterstitialAdReadyFlag = hub && hub->IsInterstitialAdReady();
    isInterstitialHouseAdReadyFlag = hub && hub->IsInterstitialHouseAdReady();
    isFullScreenInterstitialHouseAdReadyFlag = hub && hub->IsFullScreenInterstitialHouseAdReady();
    if (autoDetectAdStateAndChangeType)
        return isInterstitialAdReadyFlag || isInterstitialHouseAdReadyFlag || isFullScreenInterstitialHouseAdReadyFlag;
    // The kind counts when detection is off: if just the full-screen house ad is ready, adType 1
    // gives false here, while detection would have given true.
    switch (static_cast<int>(adType)) {
        case 0: return isInterstitialHouseAdReadyFlag;
        case 1: return isInterstitialAdReadyFlag;
        case 2: return isFullScreenInterstitialHouseAdReadyFlag;
        default: return false;
    }
}

void InterstitialAdStateButton::SetAdState(bool flag) {
    // Both flags are set together, so the next CheckAdState compares against the state just
    // applied.
    preAdStateFalg = adStateFlag = flag;
    ToggleActive(availableStateItems, flag);
    ToggleActive(noAvailableStateItems, !flag);
}

void InterstitialAdStateButton::CheckAdState() {
    adStateFlag = DetectAdState();
    if (adStateFlag != preAdStateFalg) SetAdState(adStateFlag);
}

void InterstitialAdStateButton::ToggleActive(const std::vector<engine::Ref<engine::GameObject>>& list, bool flag) {
    for (const auto& item : list) {
        if (engine::GameObject* go = item.Get(); go && go->activeSelf() != flag) go->SetActive(flag);
    }
}

void InterstitialAdStateButton::ShowInterstitialAds() {
    if (SDKManager* hub = SDKManager::Instance()) hub->ShowInterstitialAds(adType, autoDetectAdStateAndChangeType);
}
