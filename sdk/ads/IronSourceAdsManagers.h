#pragma once
// The SDK layer's only contact with the ad mediation client: it starts the
// client with the app key and the three ad units, keeps one interstitial
// loaded, drives the one banner (load, display, hide, destroy with explicit
// options, honouring the objects that lock it), plays rewarded videos with
// one pending completion callback, and logs every step and client event
// through one routine whose lines can be copied to a listener. A whole-run
// component kept across scene loads; client events reach it in the frame
// loop through the event receiver it makes as its child.

#include <functional>
#include <string>
#include <vector>

#include "ads/AdClient.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "sdk/ads/BannerShowOptions.h"
#include "sdk/hub/Secret.h"

struct SdkStatics;

class IronSourceAdsManagers : public engine::MonoBehaviour {
public:
    // The live wrapper, else one found in the loaded scenes, else (first
    // try only) a copy of the stored template "IronSourceAdsManagers" or a
    // new object with the component.
    static IronSourceAdsManagers* Instance();
    static std::string GetTargetName() { return "IronSourceAdsManagers"; }
    static void RenameInstance();

    void InitIronSource();
    void FetchAds();
    void FetchIntrstitialAd();
    void FetchBannerAd();

    // --- banner ---
    void ShowBannerAd(const BannerShowOptions& options);
    void ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }
    void LoadBanner(const BannerShowOptions& options, bool hide);
    void HideBannerAd();
    void DestroyBannerAd();
    // `item` keeps the banner hidden until it is unlocked.
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);
    // Drops entries of destroyed objects first.
    bool CheckIsLockBanner();
    // Counts dead entries too.
    bool CheckIsOnlyLockBySpecialItem(engine::GameObject* item) const;
    static bool HasLockByItems();
    static bool IsWaitingBySpecialItem(engine::GameObject* item);
    static bool IsWantShowShowBanner() { return isBannerWantShowNow; }
    static bool IsBannerAdReady() { return bannerLoaded; }
    static bool IsBannerAdReady(const BannerShowOptions& targetShowOptions);
    static bool IsWaitingLoadingBanner();
    static bool IsInShowingBanner();
    static ads::BannerPosition preBannerPosition() { return preBannerShowOptions.Position; }
    static PromotSystem::PromotBannerType preBannerSize() { return preBannerShowOptions.Size; }
    static const BannerShowOptions& PreBannerShowOptions() { return preBannerShowOptions; }
    static bool CompareShowOptions(const BannerShowOptions& a, const BannerShowOptions& b) { return a == b; }
    static void CopyShowOptions(BannerShowOptions& oldOption, const BannerShowOptions& value) { oldOption = value; }
    static std::string GetOptionsInfo(const BannerShowOptions& options);
    const std::vector<engine::Ref<engine::GameObject>>& lockItems() const { return lockBannerItems; }

    // --- interstitial and rewarded video ---
    void ShowInterstitialAds();
    static bool IsInterstitialAdReady();
    void ShowInterstitialHouseAd();
    // Keeps `rewardCallback` as the one pending callback (replacing any
    // earlier one) and shows a video when one is available.
    void ShowRewardAd(std::function<void()> rewardCallback);
    static bool IsRewardAdReady();
    void CompleteRewardVideo();
    void validateIntegration();
    void Append(const std::string& str);

    // Template of the client's event receiver; one copy becomes a child.
    engine::Ref<engine::GameObject> ironSourceEventsPrefab;
    // From the SDK settings at start-up; never logged, never in a file.
    Secret appKey;
    bool autoRefetchWhileFetchFail = true;
    bool showDebugLog = true;
    std::function<void(const std::string&)> additionLogInfo;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    friend struct SdkStatics;
    void Subscribe(ads::AdClient& client);
    // The event handlers, one per client event.
    void BannerAdLoadedEvent();
    void BannerAdLoadFailedEvent(const ads::AdError& error);
    void InterstitialAdShowFailEvent(const ads::AdError& error);
    void InterstitialAdLoadFailedEvent(const ads::AdError& error);
    void RewardedVideoAdRewardedEvent(const ads::AdPlacement& placement);

    static bool isBannerWantShowNow;
    static bool bannerLoaded;
    static BannerShowOptions preBannerShowOptions;
    static engine::Ref<IronSourceAdsManagers> _instance;
    static bool firstInit;

    std::vector<engine::Ref<engine::GameObject>> lockBannerItems;
    bool inited = false;
    std::function<void()> rewardVideoCompleteCallBack;
    // Listener ids on the client, removed when the wrapper goes.
    std::vector<std::function<void()>> unsubscribe_;
};
