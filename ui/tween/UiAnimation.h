#pragma once
// Plays a sequence of sprites on the UI image of its object, one sprite per
// frame time, with a repeat count, callbacks bound to single frames and a
// finish action. It follows the game clock: scaled time while the clock
// runs (slow motion slows it), unscaled time while the clock stands at 0
// (pause and result screens keep animating).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/image/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

class UiAnimation : public engine::MonoBehaviour {
public:
    // A frame callback. Two callbacks are the same when they were made from
    // the same Make call (copies included), so one can be unregistered.
    class delegateMovieEvent {
    public:
        static delegateMovieEvent Make(std::function<void()> fn);
        void operator()() const {
            if (fn_ && *fn_) (*fn_)();
        }
        friend bool operator==(const delegateMovieEvent& a, const delegateMovieEvent& b) {
            return a.fn_ == b.fn_;
        }

    private:
        // Shared by the copies, so its address is the callback's identity.
        std::shared_ptr<const std::function<void()>> fn_;
    };

    // Frame-stepped waits on real time, for routines.
    class CoroutineUtil {
    public:
        // Ends on the first frame at which the real time since start-up
        // reaches its value at the first step plus `time`.
        static engine::Routine WaitForRealSeconds(float time);
    };

    std::string movieName;
    std::vector<engine::Ref<engine::Sprite>> lSprites;
    float fSep = 0.083f;
    bool aotoPlay = true;
    // Extra passes after the first: 0 plays once, 9999 plays 10,000 times.
    int loop = 9999;
    bool doPlay = false;
    bool SetNativeSize = true;
    bool hideWhenStop = true;

    void StartPlay();
    // Plays exactly one pass from frame 0, then stops and runs backAction;
    // finishShow keeps the last frame on screen.
    void PlayOnce(std::function<void()> backAction, bool finishShow);
    void PlayOnce() { PlayOnce(true); }
    // Plays exactly one pass; with autoDestory the object goes once the
    // pass has had time to play on real time.
    void PlayOnce(bool autoDestory);
    void StopPlay();
    void Puase();
    void Play(int iFrame);

    int FrameCount() const { return static_cast<int>(lSprites.size()); }
    float process() const;
    float showerWidth() const;
    float showerHeight() const;

    void RegistMovieEvent(int frame, const delegateMovieEvent& delEvent);
    void UnregistMovieEvent(int frame, const delegateMovieEvent& delEvent);
    void SortSprite();
    // Calls `functionName` by name on this object once `delay` seconds of
    // unscaled time have passed; a delay of 0 or less calls at once.
    void InvokeRealTime(const std::string& functionName, float delay);

    int currentFrame() const { return curFrame; }
    int loopsLeft() const { return _loop; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine InvokeRealTimeRoutine(std::string functionName, float delay);
    void SetShowerEnabled(bool enabled);

    int _loop = 9999;
    std::function<void()> finishAction;
    engine::Ref<engine::Image> shower;
    int curFrame = 0;
    float fDelta = 0;
    std::map<int, std::vector<delegateMovieEvent>> dMovieEvents;
};
