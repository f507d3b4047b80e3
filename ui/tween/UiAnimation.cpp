/*
 * Plays a list of sprites on an Image as a frame animation, with callbacks per frame. Update
 * gathers time and calls Play for each new frame; Play sets the sprite, runs that frame's
 * callbacks, and at the end of a pass either starts over or calls StopPlay, which runs the finish
 * action. doPlay gates all of it, so starters set it before calling Play.
 */
#include "ui/tween/UiAnimation.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "tween/Tweening.h"
#include "ui/time/TimeManager.h"
#include "ui/util/ExtensityMethodLibrary/ExtensityMethod.h"

// std::function objects cannot be compared with each other; the shared pointer lets copies of a
// handle refer to one function, which removal from a list depends on.
UiAnimation::delegateMovieEvent UiAnimation::delegateMovieEvent::Make(std::function<void()> fn) {
    delegateMovieEvent e;
    e.fn_ = std::make_shared<const std::function<void()>>(std::move(fn));
    return e;
}

engine::Routine UiAnimation::CoroutineUtil::WaitForRealSeconds(float time) {
    const float end = engine::Time::realtimeSinceStartup() + time;
    while (engine::Time::realtimeSinceStartup() < end) co_await engine::NextFrame{};
}

void UiAnimation::Awake() {
    shower = GetComponent<engine::Image>();
    // loop is the configured count, _loop the repeats left in the current run.
    _loop = loop;
    if (movieName.empty()) movieName = "movieName";
}

void UiAnimation::Start() {
    if (aotoPlay) StartPlay();
}

void UiAnimation::Update() {
    if (!doPlay) return;
    // At time scale zero, unscaled time is used, so the animation keeps moving while the game is
    // paused.
    const float step = TimeManager::scale() != 0.0f ? engine::Time::deltaTime()
                                                    : engine::Time::unscaledDeltaTime();
    fDelta += step;
    if (fDelta > fSep) {
        ++curFrame;
        // The excess is dropped: one update advances at most one frame.
        fDelta = 0;
        Play(curFrame);
    }
}

void UiAnimation::SetShowerEnabled(bool enabled) {
    if (engine::Image* image = shower.Get()) image->SetEnabled(enabled);
}

// Continues from curFrame, so it also resumes after Puase, and runs that frame's callbacks again.
void UiAnimation::StartPlay() {
    doPlay = true;
    SetShowerEnabled(true);
    Play(curFrame);
}

void UiAnimation::PlayOnce(std::function<void()> backAction, bool finishShow) {
    finishAction = std::move(backAction);
    doPlay = true;
    // One pass, whatever the configured repeat count: the finish action is
    // due when that pass ends, not thousands of passes later.
    _loop = 0;
    // Stays in force for later stops too, not just this run.
    hideWhenStop = !finishShow;
    curFrame = 0;
    SetShowerEnabled(true);
    // With no frames the pass ends at once, so the finish action runs inside this call.
    Play(0);
}

void UiAnimation::PlayOnce(bool autoDestory) {
    doPlay = true;
    // Only this run is limited to one pass; the configured repeat count
    // comes back when the run ends.
    _loop = 0;
    SetShowerEnabled(true);
    curFrame = 0;
    Play(0);
    if (autoDestory) {
        // Destruction has its own timer, independent of the playback: with fSep 0.1 and 12 frames
        // it comes after 1.2 s of unscaled time, even if Puase was called.
        engine::Ref<engine::GameObject> self(gameObject());
        tween::DelayedCall(
            fSep * static_cast<float>(FrameCount()),
            [self] {
                if (self) engine::Object::DestroyImmediate(self.Get());
            },
            true)
            .SetTarget(engine::Ref<engine::Object>(self));
    }
}

void UiAnimation::StopPlay() {
    doPlay = false;
    if (hideWhenStop) SetShowerEnabled(false);
    // The action stays set: every later stop runs it again.
    if (finishAction) {
        // A copy, so the action can call PlayOnce and replace finishAction while it is still
        // running.
        auto action = finishAction;
        action();
    }
}

// Keeps the image, frame and remaining repeats, and does not run the finish action.
void UiAnimation::Puase() {
    doPlay = false;
}

void UiAnimation::Play(int iFrame) {
    if (iFrame >= FrameCount()) {
        // Counts repeats, not passes: loop 2 plays three times, as _loop goes 2, 1, 0 and the
        // third end stops.
        if (_loop >= 1) {
            --_loop;
            iFrame = 0;
        } else {
            // Restored before StopPlay, since the finish action may start a new run that sets
            // _loop itself.
            _loop = loop;
            StopPlay();
            return;
        }
    }
    if (!doPlay) return;
    curFrame = iFrame;
    // Without sprites the passes still count down, but nothing is shown.
    if (iFrame >= 0 && iFrame < FrameCount()) {
        if (engine::Image* image = shower.Get()) {
            image->SetSprite(lSprites[static_cast<size_t>(iFrame)].Get());
            if (SetNativeSize) image->SetNativeSize();
        }
    }
    auto it = dMovieEvents.find(iFrame);
    if (it == dMovieEvents.end()) return;
    // A callback may register or remove callbacks; run the list as it was.
    std::vector<delegateMovieEvent> callbacks = it->second;
    for (const auto& callback : callbacks) callback();
}

float UiAnimation::process() const {
    return FrameCount() == 0 ? 0.0f
                             : static_cast<float>(curFrame) / static_cast<float>(FrameCount());
}

float UiAnimation::showerWidth() const {
    engine::Image* image = shower.Get();
    return image ? image->rectTransform()->rect().width : 0.0f;
}

float UiAnimation::showerHeight() const {
    engine::Image* image = shower.Get();
    return image ? image->rectTransform()->rect().height : 0.0f;
}

void UiAnimation::RegistMovieEvent(int frame, const delegateMovieEvent& delEvent) {
    dMovieEvents[frame].push_back(delEvent);
}

// Removes the first match only, so a callback registered twice needs two calls.
void UiAnimation::UnregistMovieEvent(int frame, const delegateMovieEvent& delEvent) {
    auto it = dMovieEvents.find(frame);
    if (it == dMovieEvents.end()) return;
    auto& list = it->second;
    auto pos = std::find(list.begin(), list.end(), delEvent);
    if (pos != list.end()) list.erase(pos);
}

void UiAnimation::SortSprite() {
    // Empty entries go first, so the sort by name has a name for each sprite.
    ExtensityMethodLibrary::ExtensityMethod::ClearNullItem(lSprites);
    ExtensityMethodLibrary::ExtensityMethod::SortByName(lSprites, false);
}

void UiAnimation::InvokeRealTime(const std::string& functionName, float delay) {
    StartCoroutine(InvokeRealTimeRoutine(functionName, delay));
}

// Takes the name by value because the routine outlives the caller's string. The time is tested
// before it is added to, so a zero delay sends without waiting a frame.
engine::Routine UiAnimation::InvokeRealTimeRoutine(std::string functionName, float delay) {
    float elapsed = 0;
    while (true) {
        if (elapsed >= delay) {
            gameObject()->SendMessage(functionName);
            co_return;
        }
        elapsed += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
}
