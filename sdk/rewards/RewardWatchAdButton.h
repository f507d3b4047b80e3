#pragma once
// A rewarded-video state display driven by code hooks: it shows a ready or
// a not-ready text and picture, and on a click runs the hooks set for
// either state; it never asks for a video itself. The hooks set for a paid
// video run when the hub pays it.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/hub/SDKComponent.h"

class RewardWatchAdButton : public SDKComponent {
public:
    using Action = std::function<void()>;
    using ButtonAction = std::function<void(RewardWatchAdButton*)>;

    bool adStateFlag = false;
    bool preAdStateFalg = true;
    engine::Ref<engine::Text> adStateAvailableText;
    engine::Ref<engine::Text> adStateNoAvailableText;
    engine::Ref<engine::Image> adStateImage;
    engine::Ref<engine::Sprite> availableSprite;
    engine::Ref<engine::Sprite> noAvailableSprite;
    Action availableAction;
    Action noAvailableAction;
    Action finishWatchAdAction;
    ButtonAction availableActionButton;
    ButtonAction noAvailableActionButton;
    ButtonAction finishWatchAdActionButton;
    bool showNoVailableAdDialog = true;

    void SetAdState();
    void OnClickWatchVideo();
    void OnClickNoAvailableVideo();
    void OnRewardAdCompleted() override;

    void Awake() override { SetAdState(); }
    void Update() override;
};
