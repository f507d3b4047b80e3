#pragma once
// The rewarded-video button with a stored cooldown: a number of paid videos,
// then a wait shown as a "mm:ss" countdown, kept in the preference store
// behind a key word so it survives restarts. It shows its watch, wait or
// no-video button, asks the hub for a video on a click and raises OnReward
// for each paid one, guarding against a second payment within half a
// second.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/hub/SDKComponent.h"

class WatchAdGetReward : public SDKComponent {
public:
    using WatchAdEvent = engine::Event<>;

    std::string analyticsKeyWord;
    bool sendAnalyticsEvnet = true;
    std::string keyWord;
    engine::Ref<engine::Button> watchAdButton;
    engine::Ref<engine::Button> waitAdButton;
    engine::Ref<engine::Button> noAdButton;
    engine::Ref<engine::Text> text;
    int watchTimes = 3;
    float waitTime = 600.0f;
    WatchAdEvent OnReward;
    bool autoAddWatchAdButtonEffect = true;

    WatchAdGetReward() { OnReward.SetOwner(this); }

    void OnWatchVideo();
    void FreshButtonState();
    static void ToggleButton(engine::Button* target, bool flag);
    void OnRewardAdCompleted() override;

    void Start() override;
    void Update() override;

    bool nowAdState() const { return nowAdState_; }
    bool wait() const { return wait_; }
    double lastTime() const { return lastTime_; }

private:
    bool nowAdState_ = false;
    bool wait_ = false;
    double lastTime_ = 0;
    float keepTime_ = 0;
    // Set when the watch button is missing: one error, then nothing runs.
    bool idle_ = false;
};
