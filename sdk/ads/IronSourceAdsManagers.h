#pragma once
// The SDK layer's only contact with the ad mediation client: it starts the
// client with the app key and the three ad units, keeps one interstitial
// loaded, plays rewarded videos with one pending completion callback, and
// logs every step and client event through one routine whose lines can be
// copied to a listener. A whole-run component kept across scene loads.

#include <functional>
#include <string>

#include "ads/AdClient.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"

class IronSourceAdsManagers : public engine::MonoBehaviour {
public:
    // The live wrapper, else (first try only) a copy of the stored template
    // "IronSourceAdsManagers" or a new object with the component.
    static IronSourceAdsManagers* Instance();
    static std::string GetTargetName() { return "IronSourceAdsManagers"; }
    static void RenameInstance();

    void InitIronSource();
    void FetchIntrstitialAd();
    void ShowInterstitialAds();
    static bool IsInterstitialAdReady();
    static bool IsRewardAdReady();
    // Keeps `rewardCallback` as the one pending callback (replacing any
    // earlier one) and shows a video when one is available.
    void ShowRewardAd(std::function<void()> rewardCallback);
    void CompleteRewardVideo();
    void validateIntegration();
    void Append(const std::string& str);

    // The app key is a setting and never reaches the log.
    std::string appKey;
    bool autoRefetchWhileFetchFail = true;
    bool showDebugLog = true;
    std::function<void(const std::string&)> additionLogInfo;

    static void ResetStatics();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void Subscribe(ads::AdClient& client);

    static inline engine::Ref<IronSourceAdsManagers> _instance;
    static inline bool firstInit = true;
    bool inited = false;
    std::function<void()> rewardVideoCompleteCallBack;
    // Listener ids on the client, removed when the wrapper goes.
    std::vector<std::function<void()>> unsubscribe_;
};
