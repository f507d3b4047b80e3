/*
 * Picks one of three buttons from two flags: nowAdState_, read again each frame, and wait_,
 * restored in Start from the preference store. A click hands this component to the hub as the
 * target, and OnRewardAdCompleted then counts the paid video, may begin a wait and raises
 * OnReward. Update counts down to lastTime_ and ends the wait both in memory and in the store.
 */
#include "sdk/rewards/WatchAdGetReward.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/hub/SDKManager.h"
#include "sdk/rewards/RewardCooldown.h"
#include "sdk/rewards/WatchAdGetRewardButtonEffect.h"

void WatchAdGetReward::ToggleButton(engine::Button* target, bool flag) {
    if (target && target->gameObject()->activeSelf() != flag) target->gameObject()->SetActive(flag);
}

void WatchAdGetReward::Start() {
    engine::Button* watch = watchAdButton.Get();
    if (!watch) {
        engine::Debug::LogError(gameObject()->name() +
                                " WatchAdGetReward has no watchAdButton; it stays idle");
        idle_ = true;
        return;
    }
    if (autoAddWatchAdButtonEffect) {
        for (engine::Button* b : {watch, waitAdButton.Get(), noAdButton.Get()}) {
            if (!b) continue;
            auto* effect = b->gameObject()->AddComponent<WatchAdGetRewardButtonEffect>();
            // Only the watch button pulses; the other two keep just the press effect.
            if (b != watch) effect->IsAnimate = false;
        }
    }
    engine::Ref<WatchAdGetReward> self(this);
    watch->onClick.AddListener([self] {
        if (WatchAdGetReward* me = self.Get()) me->OnWatchVideo();
    });
    nowAdState_ = RewardCooldown::VideoReady();
    // A key that was never stored reads as 1, so a first launch starts without a wait.
    if (engine::PlayerPrefs::GetInt(keyWord + RewardCooldown::kCanWatch, 1) == 1) {
        wait_ = false;
    } else {
        lastTime_ = RewardCooldown::ReadEnd(keyWord, waitTime);
        wait_ = true;
    }
    FreshButtonState();
}

void WatchAdGetReward::FreshButtonState() {
    // The three conditions exclude each other, and a wait hides the readiness of a video
    // altogether.
    ToggleButton(watchAdButton.Get(), nowAdState_ && !wait_);
    ToggleButton(noAdButton.Get(), !nowAdState_ && !wait_);
    ToggleButton(waitAdButton.Get(), wait_);
}

void WatchAdGetReward::Update() {
    if (idle_) return;
    nowAdState_ = RewardCooldown::VideoReady();
    if (wait_) {
        // lastTime_ is the end of the wait, so r is the seconds left: 125.5 gives 2 minutes and 5
        // seconds, shown as "02:05".
        const float r = static_cast<float>(lastTime_ - RewardCooldown::Clock());
        const int minutes = static_cast<int>(r / 60.0f);
        const int seconds = static_cast<int>(r - static_cast<float>(minutes) * 60.0f);
        if (engine::Text* t = text.Get()) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, seconds);
            t->SetText(buf);
        }
        if (r <= 0) {
            wait_ = false;
            // Without this the next Start would read the wait as still running.
            engine::PlayerPrefs::SetInt(keyWord + RewardCooldown::kCanWatch, 1);
        }
    }
    FreshButtonState();
    // Unscaled time lets the guard run out even while the game clock is stopped.
    if (keepTime_ > 0) keepTime_ -= engine::Time::unscaledDeltaTime();
}

void WatchAdGetReward::OnWatchVideo() {
    if (sendAnalyticsEvnet)
        AnalyticsEvent::LogItemClickEvent(AnalyticsEvent::_watchAd, analyticsKeyWord);
    if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(this);
}

void WatchAdGetReward::OnRewardAdCompleted() {
    engine::Debug::Log(gameObject()->name() + "OnRewardAdCompleted");
    // A repeat is dropped here, before it can be counted towards the cooldown.
    if (idle_ || keepTime_ > 0) return;
    keepTime_ = 0.5f;
    wait_ = RewardCooldown::CountReward(keyWord, watchTimes, waitTime);
    nowAdState_ = RewardCooldown::VideoReady();
    lastTime_ = RewardCooldown::ReadEnd(keyWord, waitTime);
    FreshButtonState();
    if (sendAnalyticsEvnet)
        AnalyticsEvent::LogItemSuccessEvent(AnalyticsEvent::_watchAd, analyticsKeyWord);
    // Raised last, so listeners find the flags and the buttons already updated.
    OnReward.Invoke();
}
