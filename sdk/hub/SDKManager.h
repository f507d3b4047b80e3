#pragma once
// The game's one entry into everything outside play. The hub lives for the
// whole run on an object kept across scene loads; making it starts the
// promotion library, reads the two stored ad switches and makes the
// analytics bootstrap and the ad network wrapper. It decides which
// interstitial to show at a position, answers whether a rewarded video is
// ready, and pays a finished video to the one component that asked for it.

#include <string>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "promotion/net/InterstitialAdPosition.h"
#include "sdk/hub/SDKComponent.h"

class SDKManager : public engine::MonoBehaviour {
public:
    enum class InterstitialAdsType { InterstitialHouseAd = 0, InterstitialAd = 1, FullScreenInterstitialHouseAd = 2 };

    // The stored hub, else one found in the loaded scenes, else (first try
    // only) a copy of the stored template "SDKManager" or a new object with
    // a bare hub.
    static SDKManager* Instance();

    // --- interstitials ---
    static void ShowInterstitialAdByCheckAllAdTypes(PromotSystem::InterstitialAdPosition adPosition,
                                                    bool ignoreMoreGameList);
    static void ShowInterstitialAdWithoutAdPosition(bool ignoreMoreGameList,
                                                    const std::string& menuAnalyticsName);
    void ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType);
    InterstitialAdsType DetectTargetAdType(InterstitialAdsType sourceAdType);
    static void CheckRandomHouseAdType(InterstitialAdsType& targetType, bool isInterstitialHouseAdReadyFlag,
                                       bool isFullScreenInterstitialHouseAdReadyFlag);

    // --- server switches and readiness ---
    bool CheckIfEnableCashAd_Banner() const;
    bool CheckIfEnableCashAd_Interstitial() const;
    bool CheckIfEnableCashAd_RewardVideo() const;
    bool CheckIfEnableMoregameInterstitial() const;
    bool IsRewardAdReady() const;
    bool IsInterstitialAdReady() const;
    bool IsInterstitialHouseAdReady() const;
    bool IsFullScreenInterstitialHouseAdReady() const;

    // --- rewarded video ---
    void WatchRewardAd(SDKComponent* target);
    void WatchRewardAdComplete();

    // --- ad switches ---
    void CloseAdMobeBannerAllTheTime();
    void OpenAdMobeBannerAllTheTime();
    void CloseAdMobeInterstitialAllTheTime();
    void OpenAdMobeInterstitialAllTheTime();
    void FreashSDKComponents();

    static constexpr const char* kTemplateName = "SDKManager";

    bool showHouseAdWhileNoInterstitialAds = false;
    bool isAdmobBannerOpen = true;
    bool isAdmobInterstitialOpen = true;

    static void ResetStatics();

    void Awake() override;

private:
    static inline engine::Ref<SDKManager> instance;
    static inline bool firstInit = true;
    engine::Ref<SDKComponent> rewardResultMessTarget;
};
