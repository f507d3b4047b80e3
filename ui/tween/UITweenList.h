#pragma once
// The tween sequencer of a screen: plays groups of widget tweens one after
// another, each after its own delay plus a fixed interval per group already
// started, skipping groups with nothing active, and hides them in reverse
// group order. A show or hide can also be scheduled a number of seconds ahead.

#include <functional>
#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "ui/tween/WidgetUITween.h"

namespace Velgora::Widget {

class UITweenList : public engine::MonoBehaviour {
public:
    struct TweenElement {
        // Added to the running sum of delays when the group starts.
        float delayTime = 0.0f;
        UITween::TweenList items;
        // True when some present tween of the group sits on an object active
        // in the hierarchy; false for an empty group.
        bool CheckIfActiveItems() const;
    };
    using TweenEventMethod = std::function<void(const UITween::TweenList&, bool)>;
    using TweenStateMethod = std::function<void(const UITween::TweenList&)>;

    bool isAutoPlay = false;
    bool ignoreInactiveItemDelay = true;
    // True: delayed group starts run on unscaled time.
    bool ignoreTimeScale = true;
    float showInterval = 0.3f;
    float hideInterval = 0.3f;
    bool hideElemntWithReverOrder = true;
    std::vector<TweenElement> elementList;
    std::vector<TweenElement> elementHideList;
    bool delayToShow = false;
    bool delayToHide = false;
    // Seconds left of the pending delayed show or hide; -1 when idle.
    float delayLeft = -1.0f;

    // Both return the sequence length: when a next group would start.
    float ShowTweens();
    float HideTweens();
    // Schedules a show or hide `delay` unscaled seconds ahead, replacing a
    // pending one; it runs in a later frame, never inside this call.
    void ShowTweens(float delay);
    void HideTweens(float delay);
    void StartShowTweens() { ShowTweens(); }
    void StartHideTweens() { HideTweens(); }
    void SetTweensInitShow();
    void SetTweenInitHide();

    void Start() override;
    void Update() override;

private:
    void CheckElementHideList();
    float StartTweens(const TweenEventMethod& eventMethod,
                      const std::vector<TweenElement>& elements, float interval,
                      bool ignoreInactiveItemDelay, bool ignoreTimeScale);
    void StartTweens(const TweenEventMethod& eventMethod, const UITween::TweenList& items,
                     float delay, bool ignoreTimeScale);
    static void SetTweenState(const TweenStateMethod& eventMethod,
                              const std::vector<TweenElement>& elements);
};

}  // namespace Velgora::Widget
