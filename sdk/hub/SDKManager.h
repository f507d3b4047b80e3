#pragma once
// The game's one entry into everything outside play. The hub lives for the
// whole run on an object kept across scene loads; making it starts the
// promotion library, reads the two stored ad switches and makes the
// analytics bootstrap and the ad network wrapper. It decides which
// interstitial to show at a position, answers whether a rewarded video is
// ready, and pays a finished video to the one component that asked for it.
// Every frame it decides whether the promotion banner stands in for the ad
// network's.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/device/DateTime.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/GameObject.h"
#include "promotion/core/PromotBannerShowOptions.h"
#include "promotion/net/InterstitialAdPosition.h"
#include "sdk/ads/BannerShowOptions.h"
#include "sdk/appinfo/AppInfos.h"
#include "sdk/appinfo/PublisherInfos.h"
#include "sdk/hub/SDKComponent.h"

struct SdkStatics;
class SDKBannerAdComponent;

// Which more-games page a caller asks for.
enum class MoreGameDialogType { TapSperatorMoreGame = 0, SplashMoreGameList = 1 };

class SDKManager : public engine::MonoBehaviour {
public:
    enum class InterstitialAdsType { InterstitialHouseAd = 0, InterstitialAd = 1, FullScreenInterstitialHouseAd = 2 };

    // The stored hub, else one found in the loaded scenes, else (first try
    // only) a copy of the stored template "SDKManager" or a new object with
    // a bare hub.
    static SDKManager* Instance();
    // The hub if one lives; never makes one.
    static SDKManager* Live() { return instance.Get(); }

    // --- interstitials ---
    static void ShowInterstitialAdByCheckAllAdTypes(PromotSystem::InterstitialAdPosition adPosition,
                                                    bool ignoreMoreGameList);
    static void ShowInterstitialAdWithoutAdPosition(bool ignoreMoreGameList,
                                                    const std::string& menuAnalyticsName);
    void ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType);
    void ShowInterstitialAds(InterstitialAdsType adType) {
        ShowInterstitialAds(adType, showHouseAdWhileNoInterstitialAds);
    }
    InterstitialAdsType DetectTargetAdType(InterstitialAdsType sourceAdType);
    static void CheckRandomHouseAdType(InterstitialAdsType& targetType, bool isInterstitialHouseAdReadyFlag,
                                       bool isFullScreenInterstitialHouseAdReadyFlag);
    // No preloading source exists: answers false, both left as they were.
    template <class Sprite>
    static bool GetPreLoadInterstitialAdsInfo(Sprite&, std::string&) {
        return false;
    }

    // --- banner ---
    void LoadBannerAd(const BannerShowOptions& options, bool hide);
    void ShowBannerAd(const BannerShowOptions& options);
    void HideBannerAd();
    void DestroyBannerAd();
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);
    void AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target);
    void RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target);
    // Copies the cash banner's options into the promotion banner's; true
    // when nothing changed.
    static bool CheckBannerOptions(ads::BannerPosition ironSourceBannnerPosition,
                                   PromotSystem::PromotBannerType ironSourceBannerSize,
                                   PromotSystem::PromotBannerShowOptions& promotBannerOption);
    // The per-frame decision whether the promotion banner stands in.
    static void CheckPromotBannerState(engine::GameObject* specialitem);
    engine::GameObject* specialItem() const { return specialPromotBannerOptionBanenr.Get(); }

    // --- server switches and readiness ---
    bool CheckIfEnableCashAd_Banner() const;
    bool CheckIfEnableCashAd_Interstitial() const;
    bool CheckIfEnableCashAd_RewardVideo() const;
    bool CheckIfEnableMoregameInterstitial() const;
    bool IsRewardAdReady() const;
    bool IsInterstitialAdReady() const;
    bool IsInterstitialHouseAdReady() const;
    bool IsFullScreenInterstitialHouseAdReady() const;
    bool IsBannerAdReady() const;
    bool IsBannerAdReady(const BannerShowOptions& options) const;

    // --- rewarded video ---
    // A target still owed a paid reward (its handler failed) gets it at
    // once, without another video.
    void WatchRewardAd(SDKComponent* target);
    // Pays the watched video's target. A handler that throws is logged and
    // the reward stays owed to that target until its next request; a
    // destroyed target's owed reward is dropped with it.
    void WatchRewardAdComplete();

    // --- forwards ---
    void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod);
    void OpenGameList(MoreGameDialogType moreGameDialogType);
    void GoToPublisherPage();
    static bool CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType);
    void ShowGameRatePage();
    void OpenTwitter();
    void OpenFacebook();
    std::string GetGameMarketUrl();
    bool IsRatemeDisabled();
    void ResetRateme();

    // --- time helpers ---
    // Whole seconds of Unix time now, or of `nowTime`.
    static int64_t TotalSecondFormTimeStart();
    static int64_t TotalSecondFormTimeStart(const engine::DateTime& nowTime);
    // Seconds of nowTime - startTime, cut toward zero.
    static int64_t TotalSecondFormTimeStart(const engine::DateTime& nowTime, const engine::DateTime& startTime);
    static std::string DateTimeToFullString(const engine::DateTime& dateTime);
    static constexpr const char* dateTimeFullStringFormat = "{0}/{1:D2}/{2:D2} {3:D2}:{4:D2}:{5:D2}.{6:D3}";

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
    // Settings components of the template; none on a bare hub.
    engine::Ref<PublisherInfos> publisherInfos;
    engine::Ref<AppInfos> appInfos;

    void Awake() override;
    void Update() override { CheckPromotBannerState(specialPromotBannerOptionBanenr.Get()); }

private:
    friend struct SdkStatics;
    static engine::Ref<SDKManager> instance;
    static bool firstInit;
    // False when the handler threw; the reward is then owed to the target.
    bool PayReward(SDKComponent* target);
    engine::Ref<SDKComponent> rewardResultMessTarget;
    std::vector<engine::Ref<SDKComponent>> owedRewards_;
    engine::Ref<engine::GameObject> specialPromotBannerOptionBanenr;
};

// Extension of SDK components.
class HalvikComponentEx {
public:
    // Moves t's object to world x = newX, keeping y and z.
    static void SetPX(SDKComponent* t, float newX);
};
