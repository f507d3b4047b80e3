/*
 * Switches the two icon objects by the list's readiness on every update and, while the ready one
 * is active, counts time towards the next play.
 */
#include "sdk/houseads/MoreGameAnimation.h"

#include "engine/time/Time.h"
#include "promotion/views/PromotMoreGamesList.h"
#include "tween/Tweening.h"
#include "ui/tween/UITween.h"

void MoreGameAnimation::Update() {
    PromotSystem::PromotMoreGamesList* list = PromotSystem::PromotMoreGamesList::Instance();
    const bool ready = list && list->readyToShow();
    if (engine::GameObject* has = hasObject.Get()) has->SetActive(ready);
    if (engine::GameObject* no = noObject.Get()) no->SetActive(!ready);
    engine::GameObject* has = hasObject.Get();
    if (!has || (!has->activeInHierarchy() && !has->activeSelf())) return;
    timer += engine::Time::unscaledDeltaTime();
    // Start fills the timer to the whole interval, so the first play does not wait for it. The
    // timer runs on during a play, but isPlaying_ holds back the next one until EndPlayAnimation
    // resets both.
    if (isPlaying_ || timer <= timeDuration) return;
    isPlaying_ = true;
    UiAnimation* animation = yoAnimation.Get();
    // A Ref is captured instead of this, so an end call that comes after the component is gone
    // does nothing.
    engine::Ref<MoreGameAnimation> self(this);
    auto end = [self] {
        if (MoreGameAnimation* me = self.Get()) me->EndPlayAnimation();
    };
    // With another loop value, or with no animation, a delayed call of 0.5 ends the cycle instead
    // of the animation's own callback.
    if (animation && animation->loop == 0) {
        animation->PlayOnce(end, true);
    } else {
        if (animation) animation->PlayOnce(nullptr, true);
        tween::DelayedCall(0.5f, end, true);
    }
}

void MoreGameAnimation::EndPlayAnimation() {
    isPlaying_ = false;
    timer = 0.0f;
    UITween::ShowTween(uitweenname);
}
