#pragma once
// What the game's ad layer asks of an ad mediation client: start with an
// app key and ad units, load and show interstitials, load, show, hide and
// destroy one banner, show rewarded videos, and the events those produce.
// Events are raised on the main thread from the frame loop, never from
// inside one of these calls, so a handler may call the client again.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace ads {

// Where the banner sits; no 0.
enum class BannerPosition { TOP = 1, BOTTOM = 2 };

struct AdSize {
    int width = 0;   // 0: the screen's width (smart banner)
    int height = 50;
    std::string description = "SMART";
    static AdSize Smart() { return {0, 50, "SMART"}; }
    static AdSize Banner() { return {320, 50, "BANNER"}; }
};

struct AdError {
    int code = 0;
    std::string description;
};

struct AdPlacement {
    std::string placementName = "DefaultRewardedVideo";
    std::string rewardName = "Virtual Item";
    int rewardAmount = 1;
};

class AdClient {
public:
    virtual ~AdClient() = default;

    // The current world's client (the simulated network in this build),
    // made on first use; null without a world.
    static AdClient* Current();

    // The app key is a secret: no client writes it to a log.
    virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual bool initialized() const = 0;
    virtual void SetClientSideCallbacks(bool on) = 0;
    virtual std::string GetAdvertiserId() = 0;
    virtual void SetAdaptersDebug(bool on) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadBanner(const AdSize& size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    // --- events ---
    engine::Event<> bannerAdLoaded;
    engine::Event<AdError> bannerAdLoadFailed;
    engine::Event<> bannerAdClicked;
    engine::Event<> bannerAdScreenPresented;
    engine::Event<> bannerAdScreenDismissed;
    engine::Event<> bannerAdLeftApplication;
    engine::Event<> interstitialAdReady;
    engine::Event<AdError> interstitialAdLoadFailed;
    engine::Event<> interstitialAdShowSucceeded;
    engine::Event<AdError> interstitialAdShowFailed;
    engine::Event<> interstitialAdClicked;
    engine::Event<> interstitialAdOpened;
    engine::Event<> interstitialAdClosed;
    engine::Event<AdPlacement> rewardedVideoAdRewarded;
    engine::Event<AdError> rewardedVideoAdShowFailed;
    engine::Event<AdPlacement> rewardedVideoAdClicked;
    engine::Event<> rewardedVideoAdOpened;
    engine::Event<> rewardedVideoAdClosed;
    engine::Event<bool> rewardedVideoAvailabilityChanged;
    engine::Event<> rewardedVideoAdStarted;
    engine::Event<> rewardedVideoAdEnded;
};

}  // namespace ads
