/*
 * Start gives the button two callbacks, one for a click and one for a finished video, and the
 * button drives everything after that.
 */
#include "sdk/rewards/WatchADsToSkipLevel.h"

#include "sdk/hub/SDKManager.h"
#include "sdk/rewards/SkipLevel.h"

void WatchADsToSkipLevel::Start() {
    RewardWatchAdButton* button = watchADToSkipLevel.Get();
    if (!button) return;
    engine::Ref<WatchADsToSkipLevel> self(this);
    // Each callback looks the component up through its Ref and does nothing once that yields null.
    button->finishWatchAdAction = [self] {
        if (WatchADsToSkipLevel* me = self.Get()) me->SuccessSkipLevel();
    };
    button->availableActionButton = [self](RewardWatchAdButton* target) {
        if (WatchADsToSkipLevel* me = self.Get()) me->OnClickWatchVideo(target);
    };
}

void WatchADsToSkipLevel::OnClickWatchVideo(RewardWatchAdButton* target) {
    if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(target);
}

void WatchADsToSkipLevel::SuccessSkipLevel() {
    SkipLevel::Skip(false);
}
