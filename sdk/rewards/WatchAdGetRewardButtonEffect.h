#pragma once
// The pulse and press effect of a rewarded-video button: the object's
// scale breathes between 1 and 1 + animteValue and grows by clickvalue while
// held, all on the scaled frame time, so it stands still while the game
// clock is stopped.

#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

class WatchAdGetRewardButtonEffect : public engine::MonoBehaviour,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler {
public:
    bool clickEffect = true;
    bool IsAnimate = true;
    float animteValue = 0.1f;
    float clickvalue = 0.1f;

    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    float nowValue() const { return nowValue_; }

private:
    float nowValue_ = 1.0f;
    int nowDir_ = 1;
    int clickDir_ = 0;
};
