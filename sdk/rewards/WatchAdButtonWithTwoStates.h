#pragma once
// A rewarded-video button with a ready and a not-ready face: it polls the
// hub every frame, switches its two objects when the readiness changes,
// asks for a video on a click while one is ready (raising onNoAvailable
// otherwise) and raises OnReward for each paid video. Its shared helper
// switches an object active or inactive only when its own state differs,
// skipping a missing object.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "sdk/hub/SDKComponent.h"

class WatchAdButtonWithTwoStates : public SDKComponent {
public:
    using WatchAdButton = engine::Event<>;

    static void ToggleActive(engine::GameObject* target, bool flag) {
        if (target && target->activeSelf() != flag) target->SetActive(flag);
    }

    std::string analyticsKeyWord;
    bool sendAnalyticsEvnet = true;
    bool adStateFlag = false;
    bool preAdStateFalg = true;
    engine::Ref<engine::GameObject> availableObject;
    engine::Ref<engine::GameObject> noAvailableObject;
    // Run first on every click, set by code.
    std::function<void()> onClickWatchVideoAnalyticsAction;
    WatchAdButton onNoAvailable;
    WatchAdButton OnReward;

    WatchAdButtonWithTwoStates() {
        onNoAvailable.SetOwner(this);
        OnReward.SetOwner(this);
    }

    void OnClickWatchVideo();
    void CheckAdState(bool ignorePreState);
    void CheckVidwoAdPreloadState() { CheckAdState(false); }
    void SetAdState();
    void ShowNoAdAvailableDialog();
    void OnRewardAdCompleted() override;

    void Awake() override;
    void Update() override { CheckAdState(false); }
};
