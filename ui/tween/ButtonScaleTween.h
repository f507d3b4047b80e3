#pragma once
// Enlarges a button while a pointer holds it down and shrinks it back on
// release or when the pointer leaves, on real time. A new press or release
// starts from the scale reached so far; the older tween is left to run out.

#include "engine/routine/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "tween/Ease.h"

class ButtonScaleTween : public engine::MonoBehaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerExitHandler {
public:
    engine::Vector3 scaleTarget{1.1f, 1.1f, 1.1f};
    float tweenTime = 0.3f;
    tween::Ease ease = tween::Ease::OutExpo;
    // The released scale; it is not read from the object.
    engine::Vector3 oldScale{1, 1, 1};

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    void ScaleTo(const engine::Vector3& scale);
};
