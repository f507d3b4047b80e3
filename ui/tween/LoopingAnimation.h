#pragma once
// Settings shared by the small looping animations placed on menu objects:
// when the first loop starts, how long one loop lasts, how it eases and how
// it repeats. Each animation starts by itself before its first frame.

#include "engine/routine/MonoBehaviour.h"
#include "tween/Ease.h"

class LoopingAnimation : public engine::MonoBehaviour {
public:
    float delay = 0;
    float duration = 1;
    tween::Ease easeType = tween::Ease::Linear;
    // -1 loops for ever.
    int loopCount = -1;
    tween::LoopType loopType = tween::LoopType::Restart;

    // (Re)starts from the start value, with the delay.
    virtual void StartTween() = 0;
    // Stops without completing; the value stays where it is.
    virtual void EndTween() = 0;

    void Start() override { StartTween(); }
};
