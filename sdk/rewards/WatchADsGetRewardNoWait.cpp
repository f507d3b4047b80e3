/*
 * Pays OnReward for each rewarded video without a cooldown, apart from a half-second lock against
 * doubled completions. Start wires the watch button to OnWatchVideo, Update refreshes readiness
 * and both faces every frame, and OnRewardAdCompleted pays. If either button is absent, idle_
 * stops Update and the payment, which use both.
 */
#include "sdk/rewards/WatchADsGetRewardNoWait.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "sdk/hub/SDKManager.h"
#include "sdk/rewards/RewardCooldown.h"
#include "sdk/rewards/WatchAdGetReward.h"
#include "sdk/rewards/WatchAdGetRewardButtonEffect.h"

void WatchADsGetRewardNoWait::ToggleButton(engine::Button* target, bool flag) {
    WatchAdGetReward::ToggleButton(target, flag);
}

void WatchADsGetRewardNoWait::Start() {
    engine::Button* watch = watchAdButton.Get();
    engine::Button* noAd = noAdButton.Get();
    if (!watch || !noAd) {
        engine::Debug::LogError(
            gameObject()->name() +
            " WatchADsGetRewardNoWait needs watchAdButton and noAdButton; it stays idle");
        idle_ = true;
        return;
    }
    watch->gameObject()->AddComponent<WatchAdGetRewardButtonEffect>();
    noAd->gameObject()->AddComponent<WatchAdGetRewardButtonEffect>()->IsAnimate = false;
    engine::Ref<WatchADsGetRewardNoWait> self(this);
    watch->onClick.AddListener([self] {
        if (WatchADsGetRewardNoWait* me = self.Get()) me->OnWatchVideo();
    });
    nowAdState_ = RewardCooldown::VideoReady();
    FreshButtonState();
}

void WatchADsGetRewardNoWait::FreshButtonState() {
    ToggleButton(watchAdButton.Get(), nowAdState_);
    ToggleButton(noAdButton.Get(), !nowAdState_);
}

void WatchADsGetRewardNoWait::Update() {
    if (idle_) return;
    nowAdState_ = RewardCooldown::VideoReady();
    FreshButtonState();
    // Unscaled time lets the lock run out even while the game is paused.
    if (keepTime_ > 0) keepTime_ -= engine::Time::unscaledDeltaTime();
}

void WatchADsGetRewardNoWait::OnWatchVideo() {
    if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(this);
}

void WatchADsGetRewardNoWait::OnRewardAdCompleted() {
    // A second completion 0.2 seconds after a paid one finds about 0.3 left on the lock and is
    // dropped.
    if (idle_ || keepTime_ > 0) return;
    nowAdState_ = false;
    // The lock is set before OnReward is raised, so a listener that leads back here can't be paid
    // twice.
    keepTime_ = 0.5f;
    watchAdButton->gameObject()->SetActive(false);
    noAdButton->gameObject()->SetActive(true);
    OnReward.Invoke();
}
