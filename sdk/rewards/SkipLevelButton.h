#pragma once
// The level screen's skip button: shown (by its scale, staying active)
// while a video is ready; a paid video skips the current level.

#include "sdk/hub/SDKComponent.h"

class SkipLevelButton : public SDKComponent {
public:
    void OnClick();
    void OnRewardAdCompleted() override;
    void Update() override;
};
