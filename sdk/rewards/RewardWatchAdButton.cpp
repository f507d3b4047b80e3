/*
 * Polls whether a video is ready, redraws only when the answer changes, and passes clicks and
 * completed videos on to the hooks. Update keeps adStateFlag current, SetAdState draws it and
 * copies it to preAdStateFalg, and a click goes by the flag from the last Update without asking
 * again.
 */
#include "sdk/rewards/RewardWatchAdButton.h"

#include "engine/core/GameObject.h"
#include "sdk/rewards/RewardCooldown.h"
#include "sdk/rewards/WatchAdButtonWithTwoStates.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

void RewardWatchAdButton::SetAdState() {
    if (engine::Text* t = adStateNoAvailableText.Get())
        WatchAdButtonWithTwoStates::ToggleActive(t->gameObject(), !adStateFlag);
    if (engine::Text* t = adStateAvailableText.Get())
        WatchAdButtonWithTwoStates::ToggleActive(t->gameObject(), adStateFlag);
    if (engine::Image* image = adStateImage.Get()) {
        image->SetSprite(adStateFlag ? availableSprite.Get() : noAvailableSprite.Get());
        image->SetNativeSize();
    }
    // Remembering the drawn state is what stops Update from redrawing every frame; a new state
    // must be set in adStateFlag before SetAdState is called.
    preAdStateFalg = adStateFlag;
}

void RewardWatchAdButton::Update() {
    adStateFlag = RewardCooldown::VideoReady();
    if (adStateFlag != preAdStateFalg) SetAdState();
}

void RewardWatchAdButton::OnClickWatchVideo() {
    if (adStateFlag) {
        if (availableAction) availableAction();
        if (availableActionButton) availableActionButton(this);
        return;
    }
    // The hooks run before the dialog, and the dialog does not depend on them: it appears even
    // when no hook is set, unless showNoVailableAdDialog is off.
    if (noAvailableAction) noAvailableAction();
    if (noAvailableActionButton) noAvailableActionButton(this);
    if (showNoVailableAdDialog) OnClickNoAvailableVideo();
}

// The tip says what is wrong: no video, so check the connection (the
// coins message once shown here did not fit).
void RewardWatchAdButton::OnClickNoAvailableVideo() {
    InfoWindowsCtrl::AddInfo(gameObject(), InfoWindowsCtrl::notAdCheckinternet, "", true, "");
}

void RewardWatchAdButton::OnRewardAdCompleted() {
    if (finishWatchAdAction) finishWatchAdAction();
    if (finishWatchAdActionButton) finishWatchAdActionButton(this);
}
