#pragma once
// An ad mediation client that serves no real ads: each ad unit follows an
// ordered script, one entry per load with the last repeating (fill or no
// fill with a code and description after a latency; a show that succeeds
// or fails; the time on screen; a click; a video's reward before the close,
// after it, or never). Outcomes are queued and raised from the frame loop
// once their real time has come, so no event fires inside a call; while an
// event receiver lives, it is the one that raises them. Without a script,
// loads fill after 1 s, ads stay 0.5 s on screen, and a rewarded video
// stays 3 s, as long as a short real one, paying before it closes.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdClient.h"
#include "engine/core/World.h"

namespace ads {

enum class RewardTiming { BeforeClose, AfterClose, Never };

struct AdUnitScript {
    bool fill = true;
    // Real seconds from a load to its answer.
    float loadLatency = 1.0f;
    bool showSucceeds = true;
    // Real seconds a shown ad stays on screen before it closes.
    float viewSeconds = 0.5f;
    RewardTiming reward = RewardTiming::BeforeClose;
    // The user taps the ad while it is on screen (a banner: once it loaded).
    bool click = false;
    AdError loadError{509, "No ads to show"};
    AdError showError{520, "Show failed"};
};

class SimulatedAdNetwork : public AdClient {
public:
    // Ad unit names the scripts are keyed by.
    static constexpr const char* kInterstitial = "interstitial";
    static constexpr const char* kBanner = "banner";
    static constexpr const char* kRewardedVideo = "rewardedvideo";

    explicit SimulatedAdNetwork(engine::World& world);
    ~SimulatedAdNetwork() override;

    // The current world's network, made on first use with the scripts of
    // ads.json in the data folder; null without a world.
    static SimulatedAdNetwork* Get();

    // Each load of the unit takes the next entry; the last one repeats. An
    // empty list gives the default entry. Loads made before keep theirs.
    void SetScript(const std::string& adUnit, std::vector<AdUnitScript> script);
    void SetScript(const std::string& adUnit, AdUnitScript script) {
        SetScript(adUnit, std::vector<AdUnitScript>{std::move(script)});
    }
    // The entry the unit's last load took (the default before any load).
    const AdUnitScript& ScriptOf(const std::string& adUnit) const;

    // Raises the events whose time has come. The frame loop calls it; so
    // does an event receiver, which then takes over from the loop.
    void Pump();
    void AddReceiver() { ++receivers_; }
    void RemoveReceiver() { --receivers_; }

    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    bool initialized() const override { return initialized_; }
    void SetClientSideCallbacks(bool on) override { clientSideCallbacks_ = on; }
    std::string GetAdvertiserId() override { return "00000000-0000-0000-0000-000000000000"; }
    void SetAdaptersDebug(bool on) override { adaptersDebug_ = on; }
    void ValidateIntegration() override { ++integrationChecks_; }
    void OnApplicationPause(bool paused) override { paused_ = paused; }

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void ShowInterstitial() override;

    void LoadBanner(const AdSize& size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    bool IsRewardedVideoAvailable() const override { return videoAvailable_; }
    void ShowRewardedVideo() override;

    // --- what a test or a presenter reads ---
    bool bannerVisible() const { return bannerVisible_; }
    bool bannerLoaded() const { return bannerLoaded_; }
    BannerPosition bannerPosition() const { return bannerPosition_; }
    bool paused() const { return paused_; }
    int interstitialsShown() const { return interstitialsShown_; }
    int videosShown() const { return videosShown_; }
    // Events not yet raised.
    size_t pendingEvents() const { return pending_.size(); }

private:
    struct Pending {
        double due = 0;
        std::function<void()> raise;
    };
    void After(double seconds, std::function<void()> raise);
    double Now() const;
    void LoadVideo();
    // Moves the unit to its next entry and answers it.
    const AdUnitScript& NextEntry(const std::string& adUnit);

    struct UnitScript {
        std::vector<AdUnitScript> entries;
        size_t next = 0;
        AdUnitScript current;
    };

    engine::World& world_;
    engine::World::HookId hook_ = 0;
    std::map<std::string, UnitScript, std::less<>> scripts_;
    int receivers_ = 0;
    // The unscripted entry of a unit.
    const AdUnitScript& DefaultFor(std::string_view adUnit) const;
    AdUnitScript defaultScript_;
    AdUnitScript defaultVideoScript_{.viewSeconds = 3.0f};
    std::deque<Pending> pending_;
    bool initialized_ = false;
    bool clientSideCallbacks_ = false;
    bool adaptersDebug_ = false;
    bool paused_ = false;
    int integrationChecks_ = 0;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    bool showing_ = false;
    bool bannerLoaded_ = false;
    bool bannerVisible_ = false;
    // Display asked for since the last hide.
    bool bannerShown_ = false;
    // Each banner load gets a number; answers of a destroyed banner are dropped.
    int bannerGeneration_ = 0;
    BannerPosition bannerPosition_ = BannerPosition::TOP;
    bool videoAvailable_ = false;
    bool videoLoading_ = false;
    int interstitialsShown_ = 0;
    int videosShown_ = 0;
};

}  // namespace ads
