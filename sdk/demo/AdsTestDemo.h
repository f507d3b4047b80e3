#pragma once
// The ad test panel: toggles for the ad wrapper's debug log, its refetch
// after a failed fetch and the hub's house-ad stand-in, buttons for every
// banner, interstitial and video call, and a console that numbers the
// wrapper's log lines while the panel is enabled.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "sdk/ads/IronSourceAdsManagers.h"
#include "sdk/hub/SDKComponent.h"
#include "ui/controls/ScrollableText.h"

class AdsTestDemo : public SDKComponent {
public:
    engine::Ref<ScrollableText> console;
    engine::Ref<IronSourceAdsManagers> manager;
    engine::Ref<engine::Toggle> ironsourceDebugLog;
    engine::Ref<engine::Toggle> autoRefetch;
    engine::Ref<engine::Toggle> showHouseadWhileNoAds;

    void ToggleIronSourceDebug(bool flag);
    void ToggleAutoFetch(bool flag);
    void ToggleShowHouseAdsWhileNoInterstitialAd(bool flag);
    void ValidateIntegration();
    void FetchAds();
    void ShowBannerAd();
    void DisplayBanenrWithoutLoad();
    // The argument is not read: the banner always loads shown.
    void LoadBannerAd(bool hide);
    void HideBannerAd();
    void DestoryBanner();
    void ShowInterstitialAd();
    void ShowInterstitialHouseAd();
    void ShowRewardVideo();
    void Append(const std::string& text);
    void OnRewardAdCompleted() override { Append("OnRewardAdCompleted"); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool on);
    bool listening_ = false;
};
