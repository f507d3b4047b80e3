#pragma once
// Turns a RewardWatchAdButton into a skip-level offer: a click while a
// video is ready asks the hub for one with the button as target, and the
// paid video skips the current level.

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "sdk/rewards/RewardWatchAdButton.h"

class WatchADsToSkipLevel : public engine::MonoBehaviour {
public:
    engine::Ref<RewardWatchAdButton> watchADToSkipLevel;

    void OnClickWatchVideo(RewardWatchAdButton* target);
    void SuccessSkipLevel();

    void Start() override;
};
