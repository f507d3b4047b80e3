/*
 * Polls for a ready video, asks the hub for it on a click and leaves the skip itself to SkipLevel.
 */
#include "sdk/rewards/SkipLevelButton.h"

#include "engine/core/Transform.h"
#include "sdk/hub/SDKManager.h"
#include "sdk/rewards/RewardCooldown.h"
#include "sdk/rewards/SkipLevel.h"

void SkipLevelButton::Update() {
    const float s = RewardCooldown::VideoReady() ? 1.0f : 0.0f;
    // Scaling keeps this Update running, which is what brings the button back; comparing first
    // avoids writing the transform every frame.
    if (transform()->localScale() != engine::Vector3(s, s, s))
        transform()->SetLocalScale(engine::Vector3(s, s, s));
}

void SkipLevelButton::OnClick() {
    if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(this);
}

void SkipLevelButton::OnRewardAdCompleted() {
    SkipLevel::Skip(true);
}
