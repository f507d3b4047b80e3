/*
 * Keeps the two faces in step with video readiness and carries a click through to its reward.
 * CheckAdState reads the readiness into adStateFlag and has SetAdState switch the objects. A click
 * acts on the flag as last read and passes this button to the hub as the target to pay.
 */
#include "sdk/rewards/WatchAdButtonWithTwoStates.h"

#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/hub/SDKManager.h"
#include "sdk/rewards/RewardCooldown.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

void WatchAdButtonWithTwoStates::Awake() {
    // Shows adStateFlag as it stands without asking for the readiness; the first Update corrects
    // it.
    if (enabled()) SetAdState();
}

void WatchAdButtonWithTwoStates::SetAdState() {
    ToggleActive(availableObject.Get(), adStateFlag);
    ToggleActive(noAvailableObject.Get(), !adStateFlag);
    preAdStateFalg = adStateFlag;
}

void WatchAdButtonWithTwoStates::CheckAdState(bool ignorePreState) {
    adStateFlag = RewardCooldown::VideoReady();
    // Passing true reapplies the faces even when the readiness has not changed.
    if (ignorePreState || adStateFlag != preAdStateFalg) SetAdState();
}

void WatchAdButtonWithTwoStates::OnClickWatchVideo() {
    if (onClickWatchVideoAnalyticsAction) onClickWatchVideoAnalyticsAction();
    AnalyticsEvent::LogEventCount(analyticsKeyWord, "tap times {0}");
    if (adStateFlag) {
        if (sendAnalyticsEvnet)
            AnalyticsEvent::LogItemClickEvent(AnalyticsEvent::_watchAd, analyticsKeyWord);
        if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(this);
    } else {
        onNoAvailable.Invoke();
    }
}

void WatchAdButtonWithTwoStates::ShowNoAdAvailableDialog() {
    InfoWindowsCtrl::AddInfo(gameObject(), InfoWindowsCtrl::notAdCheckinternet, "", true, "");
}

// No guard against a doubled call: the hub pays each video once.
void WatchAdButtonWithTwoStates::OnRewardAdCompleted() {
    CheckAdState(false);
    if (sendAnalyticsEvnet)
        AnalyticsEvent::LogItemSuccessEvent(AnalyticsEvent::_watchAd, analyticsKeyWord);
    OnReward.Invoke();
}
