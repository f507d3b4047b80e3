#pragma once
// A rewarded-video button with a ready and a not-ready face. Its shared
// helper switches an object active or inactive only when its own state
// differs, skipping a missing object.

#include "engine/core/GameObject.h"
#include "sdk/hub/SDKComponent.h"

class WatchAdButtonWithTwoStates : public SDKComponent {
public:
    static void ToggleActive(engine::GameObject* target, bool flag) {
        if (target && target->activeSelf() != flag) target->SetActive(flag);
    }
};
