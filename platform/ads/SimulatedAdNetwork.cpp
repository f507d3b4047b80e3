/*
 * Turns load and show calls into queued callbacks that replay script entries. A load takes the
 * unit's next entry through NextEntry, and the interstitial and video show calls read that entry
 * back with ScriptOf. After files each outcome in pending_ by due time, and Pump runs the due ones
 * from the frame hook or a receiver. Some flags change in the call itself and others in the queued
 * callback, which decides what a second call made in between sees. Interstitials and rewarded
 * videos share showing_, so one blocks the other.
 */
#include "ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <memory>

#include "ads/AdScriptFile.h"
#include "engine/device/Application.h"
#include "engine/time/Time.h"

namespace ads {

SimulatedAdNetwork::SimulatedAdNetwork(engine::World& world) : world_(world) {
    hook_ = world_.AddFrameHook(engine::FramePhase::BeginFrame, [this] {
        if (receivers_ <= 0) Pump();
    });
}

// The hook captures this, so it must not outlive the network.
SimulatedAdNetwork::~SimulatedAdNetwork() { world_.RemoveFrameHook(hook_); }

AdClient* AdClient::Current() { return SimulatedAdNetwork::Get(); }

SimulatedAdNetwork* SimulatedAdNetwork::Get() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    if (auto* network = world->GetService<SimulatedAdNetwork>()) return network;
    auto& network = world->AddService(std::make_unique<SimulatedAdNetwork>(*world));
    // Runs only when the service was just added; later calls return above, so the script file is
    // read once per network.
    AdScriptFile::Apply(AdScriptFile::Load(engine::Application::persistentDataPath()), network);
    return &network;
}

// Restarts the unit at its first entry. ScriptOf answers that entry even before the next load, so
// an ad already loaded is shown by the new script.
void SimulatedAdNetwork::SetScript(const std::string& adUnit, std::vector<AdUnitScript> script) {
    UnitScript& unit = scripts_[adUnit];
    unit.entries = std::move(script);
    unit.next = 0;
    unit.current = unit.entries.empty() ? DefaultFor(adUnit) : unit.entries.front();
}

const AdUnitScript& SimulatedAdNetwork::ScriptOf(const std::string& adUnit) const {
    auto it = scripts_.find(adUnit);
    return it == scripts_.end() ? DefaultFor(adUnit) : it->second.current;
}

// With entries A and B, three loads take A, B, B: next goes 0, 1, 2 and then stays, while the
// index is capped at 1.
const AdUnitScript& SimulatedAdNetwork::NextEntry(const std::string& adUnit) {
    auto it = scripts_.find(adUnit);
    if (it == scripts_.end()) return DefaultFor(adUnit);
    UnitScript& unit = it->second;
    if (unit.entries.empty()) return unit.current = DefaultFor(adUnit);
    unit.current = unit.entries[std::min(unit.next, unit.entries.size() - 1)];
    if (unit.next < unit.entries.size()) ++unit.next;
    return unit.current;
}

const AdUnitScript& SimulatedAdNetwork::DefaultFor(std::string_view adUnit) const {
    return adUnit == kRewardedVideo ? defaultVideoScript_ : defaultScript_;
}

double SimulatedAdNetwork::Now() const { return engine::Time::realtimeSinceStartup(); }

void SimulatedAdNetwork::After(double seconds, std::function<void()> raise) {
    // A negative delay counts as zero, so the event is due at the next Pump.
    Pending p{Now() + std::max(0.0, seconds), std::move(raise)};
    // Kept in due order; equal times keep the order they were asked in.
    auto at = std::upper_bound(pending_.begin(), pending_.end(), p.due,
                               [](double due, const Pending& q) { return due < q.due; });
    pending_.insert(at, std::move(p));
}

void SimulatedAdNetwork::Pump() {
    const double now = Now();
    // Events raised here may queue more; those wait for their own time.
    while (!pending_.empty() && pending_.front().due <= now) {
        // The callback is moved out and its slot removed before it runs, because it may call After
        // and insert into the deque.
        auto raise = std::move(pending_.front().raise);
        pending_.pop_front();
        raise();
    }
}

void SimulatedAdNetwork::Init(const std::string&, const std::vector<std::string>& adUnits) {
    initialized_ = true;
    // Only the rewarded video loads by itself; interstitials and banners wait for their load
    // calls.
    if (std::find(adUnits.begin(), adUnits.end(), kRewardedVideo) != adUnits.end()) LoadVideo();
}

void SimulatedAdNetwork::LoadVideo() {
    if (videoLoading_ || videoAvailable_) return;
    videoLoading_ = true;
    const AdUnitScript& s = NextEntry(kRewardedVideo);
    After(s.loadLatency, [this, fill = s.fill] {
        videoLoading_ = false;
        // Only a change of availability is announced, so a no-fill answer while no video is
        // available raises nothing.
        if (fill == videoAvailable_) return;
        videoAvailable_ = fill;
        rewardedVideoAvailabilityChanged.Invoke(fill);
    });
}

void SimulatedAdNetwork::LoadInterstitial() {
    if (interstitialLoading_ || interstitialReady_) return;
    interstitialLoading_ = true;
    const AdUnitScript& s = NextEntry(kInterstitial);
    // The entry is captured by value, so a SetScript or another load during the latency can't
    // change this answer.
    After(s.loadLatency, [this, s] {
        interstitialLoading_ = false;
        if (s.fill) {
            interstitialReady_ = true;
            interstitialAdReady.Invoke();
        } else {
            interstitialAdLoadFailed.Invoke(s.loadError);
        }
    });
}

void SimulatedAdNetwork::ShowInterstitial() {
    const AdUnitScript& s = ScriptOf(kInterstitial);
    // A refused show leaves interstitialReady_ as it was, so a loaded ad can be tried again.
    // Without a loaded ad the error is 509, otherwise the entry's showError.
    if (!interstitialReady_ || showing_ || !s.showSucceeds) {
        AdError error = interstitialReady_ ? s.showError : AdError{509, "No ad loaded"};
        After(0, [this, error] { interstitialAdShowFailed.Invoke(error); });
        return;
    }
    // Both flags change in the call, not in the callback, so a second show before the next Pump is
    // already refused.
    interstitialReady_ = false;
    showing_ = true;
    ++interstitialsShown_;
    After(0, [this] {
        interstitialAdOpened.Invoke();
        interstitialAdShowSucceeded.Invoke();
    });
    // With the default 0.5 s on screen, the click comes at 0.25 s and the close at 0.5 s.
    if (s.click) After(s.viewSeconds / 2, [this] { interstitialAdClicked.Invoke(); });
    After(s.viewSeconds, [this] {
        // Cleared before the event, so a handler of the close can show another ad at once.
        showing_ = false;
        interstitialAdClosed.Invoke();
    });
}

void SimulatedAdNetwork::LoadBanner(const AdSize&, BannerPosition position) {
    bannerPosition_ = position;
    bannerShown_ = true;
    // The answer carries the number of its load. If load 1 is followed by a destroy, the counter
    // stands at 2 and answer 1 is ignored; a second load replaces the first in the same way.
    const int generation = ++bannerGeneration_;
    const AdUnitScript& s = NextEntry(kBanner);
    After(s.loadLatency, [this, s, generation] {
        if (generation != bannerGeneration_) return;
        if (s.fill) {
            bannerLoaded_ = true;
            // A new banner shows by itself unless it was hidden meanwhile.
            bannerVisible_ = bannerShown_;
            bannerAdLoaded.Invoke();
            if (s.click) {
                bannerAdClicked.Invoke();
                bannerAdScreenPresented.Invoke();
                bannerAdLeftApplication.Invoke();
                After(s.viewSeconds, [this, generation] {
                    if (generation == bannerGeneration_) bannerAdScreenDismissed.Invoke();
                });
            }
        } else {
            bannerLoaded_ = false;
            bannerAdLoadFailed.Invoke(s.loadError);
        }
    });
}

void SimulatedAdNetwork::DisplayBanner() {
    // The wish is kept even when nothing is loaded yet, and the load's answer then makes the
    // banner visible.
    bannerShown_ = true;
    if (bannerLoaded_) bannerVisible_ = true;
}

void SimulatedAdNetwork::HideBanner() {
    bannerShown_ = false;
    bannerVisible_ = false;
}

void SimulatedAdNetwork::DestroyBanner() {
    // Makes the answer of a running load, and a pending screen dismissal, stale.
    ++bannerGeneration_;
    bannerLoaded_ = false;
    bannerVisible_ = false;
}

void SimulatedAdNetwork::ShowRewardedVideo() {
    const AdUnitScript& s = ScriptOf(kRewardedVideo);
    if (!videoAvailable_ || showing_ || !s.showSucceeds) {
        AdError error = !videoAvailable_ ? AdError{509, "No ad loaded"}
                        : showing_       ? AdError{520, "A video is already showing"}
                                         : s.showError;
        After(0, [this, error] { rewardedVideoAdShowFailed.Invoke(error); });
        return;
    }
    // videoAvailable_ stays true until the opening callback runs, so this flag is what refuses a
    // second show until then.
    showing_ = true;
    ++videosShown_;
    // Availability drops when the video opens, in the frame loop, as a
    // real client reports it.
    After(0, [this] {
        videoAvailable_ = false;
        rewardedVideoAvailabilityChanged.Invoke(false);
        rewardedVideoAdOpened.Invoke();
        rewardedVideoAdStarted.Invoke();
    });
    const double close = s.viewSeconds;
    if (s.click) After(close / 2, [this] { rewardedVideoAdClicked.Invoke(AdPlacement{}); });
    auto pay = [this] { rewardedVideoAdRewarded.Invoke(AdPlacement{}); };
    // Reward and close are due together, so the order of the After calls decides which is raised
    // first. By default the reward comes at 3 s, just ahead of the close; AfterClose queues it
    // behind.
    if (s.reward == RewardTiming::BeforeClose) After(close, pay);
    After(close, [this] {
        rewardedVideoAdEnded.Invoke();
        showing_ = false;
        rewardedVideoAdClosed.Invoke();
        // The next video starts loading by itself, taking the next script entry, so the game makes
        // no load call for it.
        LoadVideo();
    });
    if (s.reward == RewardTiming::AfterClose) After(close, pay);
}

}  // namespace ads
