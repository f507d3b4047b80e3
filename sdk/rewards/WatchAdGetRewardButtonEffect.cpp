/*
 * Update moves the scale towards a target made of the pulse in nowValue_ and the press in
 * clickDir_. The pointer handlers only set clickDir_, so a press shows gradually over the next
 * frames.
 */
#include "sdk/rewards/WatchAdGetRewardButtonEffect.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

void WatchAdGetRewardButtonEffect::Update() {
    const float dt = engine::Time::deltaTime();
    // With nowValue_ at 1.05 and clickvalue at 0.1, the target is 1.155 while held and 1.05 once
    // released.
    const float s = nowValue_ * (1.0f + clickvalue * static_cast<float>(clickDir_));
    engine::Transform* t = transform();
    t->SetLocalScale(engine::Vector3::MoveTowards(t->localScale(), engine::Vector3(s, s, s), dt));
    if (IsAnimate) {
        nowValue_ += dt * static_cast<float>(nowDir_) * 0.2f;
        if (nowValue_ > animteValue + 1.0f || nowValue_ < 1.0f) nowDir_ = nowValue_ < 1.0f ? 1 : -1;
    }
}

void WatchAdGetRewardButtonEffect::OnPointerDown(engine::PointerEventData&) {
    if (clickEffect) clickDir_ = 1;
}

void WatchAdGetRewardButtonEffect::OnPointerUp(engine::PointerEventData&) {
    if (clickEffect) clickDir_ = 0;
}
