#pragma once
// Shows one set of objects while an interstitial of its kind is ready (or
// any kind, when it detects the kind itself) and another set while none
// is; its click shows that interstitial. Objects switch only when the
// state changes, except on the first update.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "sdk/hub/SDKManager.h"

class InterstitialAdStateButton : public engine::MonoBehaviour {
public:
    bool adStateFlag = false;
    bool preAdStateFalg = true;
    SDKManager::InterstitialAdsType adType = SDKManager::InterstitialAdsType::InterstitialHouseAd;
    bool autoDetectAdStateAndChangeType = true;
    std::vector<engine::Ref<engine::GameObject>> availableStateItems;
    std::vector<engine::Ref<engine::GameObject>> noAvailableStateItems;

    bool DetectAdState();
    void SetAdState(bool flag);
    void SetAdState() { SetAdState(adStateFlag); }
    void CheckAdState();
    static void ToggleActive(const std::vector<engine::Ref<engine::GameObject>>& list, bool flag);
    void ShowInterstitialAds();

    void Start() override { SetAdState(DetectAdState()); }
    void Update() override { CheckAdState(); }

private:
    bool isInterstitialAdReadyFlag = false;
    bool isInterstitialHouseAdReadyFlag = false;
    bool isFullScreenInterstitialHouseAdReadyFlag = false;
};
