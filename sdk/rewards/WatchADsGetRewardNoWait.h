#pragma once
// The rewarded-video button without a cooldown: its watch button shows
// while a video is ready and its no-video button otherwise; each paid video
// raises OnReward once, a second payment within half a second being
// ignored.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "sdk/hub/SDKComponent.h"

class WatchADsGetRewardNoWait : public SDKComponent {
public:
    using WatchAdEvent = engine::Event<>;

    // Kept for the scenes that set it; nothing reads it.
    std::string keyWord;
    engine::Ref<engine::Button> watchAdButton;
    engine::Ref<engine::Button> noAdButton;
    WatchAdEvent OnReward;

    WatchADsGetRewardNoWait() { OnReward.SetOwner(this); }

    void OnWatchVideo();
    void FreshButtonState();
    static void ToggleButton(engine::Button* target, bool flag);
    void OnRewardAdCompleted() override;

    void Start() override;
    void Update() override;

    bool nowAdState() const { return nowAdState_; }

private:
    bool nowAdState_ = false;
    float keepTime_ = 0;
    bool idle_ = false;
};
