#pragma once
// The shop page's free-coins panel: it pays its own coins for a rewarded
// video and shares the stored cooldown of a key-word-less WatchAdGetReward
// (three videos, then ten minutes). Its three faces are the named tweens
// "WatchAd", "NoAdToWatch" and "Wait", jumped to shown or hidden; after
// every paid video it shows "Wait" until the next video is ready.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "sdk/hub/SDKComponent.h"

class ShopWacthAd : public SDKComponent {
public:
    static constexpr const char* kWatchAd = "WatchAd";
    static constexpr const char* kNoAdToWatch = "NoAdToWatch";
    static constexpr const char* kWait = "Wait";
    static constexpr int kWatchTimes = 3;
    static constexpr float kWaitTime = 600.0f;

    bool nowAdState = false;
    bool wait = false;
    double lastTime = 0;
    engine::Ref<engine::Text> text;
    int coinCount = 1000;

    void OnWatchVideo();
    void ChangeCoin(int count);
    void OnRewardAdCompleted() override;

    void Start() override;
    void Update() override;

private:
    static void ShowFaces(bool watchAd, bool noAd, bool waitFace);
    // Set when the countdown text is missing: one error, then nothing runs.
    bool idle_ = false;
};
