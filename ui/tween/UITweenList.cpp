/*
 * Works out a start time for each group of tweens and plays the groups through one shared routine,
 * with show or hide passed in as a function. Showing first resets all groups and walks
 * elementList; hiding walks elementHideList, normally rebuilt in reverse just before. Update
 * serves only the scheduled forms, which set a flag and a countdown.
 */
#include "ui/tween/UITweenList.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "tween/Tweening.h"

namespace Velgora::Widget {

namespace {
const UITweenList::TweenEventMethod kShow = [](const UITween::TweenList& list, bool ingore) {
    UITween::ShowTween(list, ingore);
};
const UITweenList::TweenEventMethod kHide = [](const UITween::TweenList& list, bool ingore) {
    UITween::HideTween(list, ingore);
};
}  // namespace

bool UITweenList::TweenElement::CheckIfActiveItems() const {
    for (const auto& ref : items) {
        if (UITween* t = ref.Get(); t && t->gameObject()->activeInHierarchy()) return true;
    }
    return false;
}

void UITweenList::Start() {
    if (isAutoPlay) ShowTweens();
}

void UITweenList::Update() {
    if (!delayToShow && !delayToHide) return;
    delayLeft -= engine::Time::unscaledDeltaTime();
    if (delayLeft > 0.0f) return;
    // The countdown and flag are cleared before playing, so a new delay scheduled from inside the
    // play survives.
    delayLeft = -1.0f;
    if (delayToShow) {
        delayToShow = false;
        ShowTweens();
    } else if (delayToHide) {
        delayToHide = false;
        HideTweens();
    }
}

float UITweenList::ShowTweens() {
    // Applied to all groups up front, including those that start later or are skipped as inactive.
    SetTweensInitShow();
    return StartTweens(kShow, elementList, showInterval, ignoreInactiveItemDelay, ignoreTimeScale);
}

float UITweenList::HideTweens() {
    CheckElementHideList();
    return StartTweens(kHide, elementHideList, hideInterval, ignoreInactiveItemDelay,
                       ignoreTimeScale);
}

void UITweenList::ShowTweens(float delay) {
    delayLeft = delay;
    delayToShow = true;
    delayToHide = false;
}

void UITweenList::HideTweens(float delay) {
    delayLeft = delay;
    delayToShow = false;
    delayToHide = true;
}

void UITweenList::SetTweensInitShow() {
    SetTweenState([](const UITween::TweenList& l) { UITween::SetTweenShow(l); }, elementList);
}

void UITweenList::SetTweenInitHide() {
    CheckElementHideList();
    SetTweenState([](const UITween::TweenList& l) { UITween::SetTweenTarget(l); }, elementHideList);
}

// Turns A, B, C into C, B, A, replacing what elementHideList held. With the option off, that list
// is used as filled in.
void UITweenList::CheckElementHideList() {
    if (!hideElemntWithReverOrder) return;
    elementHideList.assign(elementList.rbegin(), elementList.rend());
}

float UITweenList::StartTweens(const TweenEventMethod& eventMethod,
                               const std::vector<TweenElement>& elements, float interval,
                               bool ignoreInactive, bool unscaled) {
    const float step = interval > 0.0f ? interval : 0.0f;
    float sum = 0.0f;
    int started = 0;
    // A copy: playing a group may change the owner's lists.
    const std::vector<TweenElement> groups = elements;
    // With interval 0.3 and group delays 0, 0.2 and 0, the groups start at 0, 0.5 and 0.8 s and
    // the result is 1.1.
    for (const TweenElement& group : groups) {
        // A skipped group adds neither its delayTime nor an interval, so later groups move up.
        if (ignoreInactive && !group.CheckIfActiveItems()) continue;
        sum += group.delayTime;
        StartTweens(eventMethod, group.items, sum + step * static_cast<float>(started), unscaled);
        ++started;
    }
    return sum + step * static_cast<float>(started);
}

void UITweenList::StartTweens(const TweenEventMethod& eventMethod, const UITween::TweenList& items,
                              float delay, bool unscaled) {
    // The delayed call captures its own copy of items, because the caller's group list is gone by
    // then. Without a delay the group starts inside this call.
    if (delay > 0.0f) {
        tween::DelayedCall(
            delay, [eventMethod, items] { eventMethod(items, true); }, unscaled)
            .SetTarget(engine::Ref<engine::Object>(this));
    } else {
        eventMethod(items, true);
    }
}

void UITweenList::SetTweenState(const TweenStateMethod& eventMethod,
                                const std::vector<TweenElement>& elements) {
    const std::vector<TweenElement> groups = elements;
    for (const TweenElement& group : groups) eventMethod(group.items);
}

}  // namespace Velgora::Widget
