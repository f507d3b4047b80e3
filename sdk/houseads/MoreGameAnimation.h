#pragma once
// The more-games icon: one of two objects by the full-screen list's
// readiness, and an attention animation at a fixed interval of unscaled
// time, each cycle ending with a shake tween.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "ui/tween/UiAnimation.h"

class MoreGameAnimation : public engine::MonoBehaviour {
public:
    bool hasPromote = false;
    engine::Ref<engine::GameObject> hasObject;
    engine::Ref<engine::GameObject> noObject;
    // Seconds between two plays.
    float timeDuration = 5.0f;
    engine::Ref<UiAnimation> yoAnimation;
    std::string uitweenname = "yojoShake";

    void EndPlayAnimation();
    bool isPlaying() const { return isPlaying_; }

    void Start() override { timer = timeDuration; }
    void Update() override;

private:
    float timer = 0.0f;
    bool isPlaying_ = false;
};
