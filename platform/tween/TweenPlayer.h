#pragma once
// Moves single tween records through time for TweenManager: the start delay,
// taking the start values, loops, easing and writing through the setter, and
// completion. A sequence is played by the same rules, its position driving
// each member to the member's own local time, so a chain cannot drift.

#include <cstdint>

#include "tween/SequencePlayer.h"
#include "tween/TweenPool.h"

namespace tween {
class TweenManager;
}

namespace tween::detail {

class TweenPlayer {
public:
    TweenPlayer(TweenManager& manager, TweenPool& pool)
        : manager_(manager), pool_(pool), sequences_(manager, pool, *this) {}

    // The common case of an update, inline for the frame loop: a value
    // tween playing on within its current loop is eased and written through
    // its setter, and true returned. The setter is called bare (an exception
    // it throws passes to the caller, which guards the whole frame); false,
    // with nothing done, for every other case, which Step handles.
    static bool MoveWithinLoop(Hot& hot, float dt) {
        if (hot.phase != Phase::Playing || hot.kind != Kind::Value || hot.hasCurve) return false;
        const float elapsed = hot.loopElapsed + dt;
        if (!(elapsed < hot.duration)) return false;
        hot.loopElapsed = elapsed;
        float t = elapsed / hot.duration;
        if (hot.loopType == LoopType::Yoyo && (hot.completedLoops & 1)) t = 1.0f - t;
        float e = Evaluate(hot.ease, t);
        if (hot.loopType == LoopType::Incremental) e += static_cast<float>(hot.completedLoops);
        float v[4];
        for (int i = 0; i < hot.dims; ++i) v[i] = hot.start[i] + (hot.end[i] - hot.start[i]) * e;
        if (hot.setter) hot.setter(v);
        return true;
    }
    // One update of a top-level tween by `dt` seconds of its own time base,
    // for every case MoveWithinLoop declines.
    void Step(uint32_t index, float dt);
    // The update callback, for a tween just moved (OnUpdate).
    void AfterUpdate(uint32_t index);
    // Ends the delay: takes the start values (first time only, then OnStart).
    // False when the tween was ended meanwhile.
    bool BeginPlay(uint32_t index);
    // Jumps a finite tween to its end and completes it; false for an endless
    // or ended one.
    bool CompleteNow(uint32_t index);
    // `seconds` into the tween, loops included and delay excluded.
    void Goto(uint32_t index, float seconds);
    // Back to the start value and the start of the delay.
    void Rewind(uint32_t index);
    // Delay plus every loop (one loop for endless tweens); seconds.
    float FullLength(uint32_t index) const;
    // A sequence's length from its steps.
    float SequenceLength(uint32_t index) const;

private:
    friend class SequencePlayer;

    void Advance(uint32_t index, float dt);
    void AdvanceZeroLength(uint32_t index);
    // Writes the value for loop `loop` at `elapsed` seconds into it.
    void Render(uint32_t index, int32_t loop, float elapsed);
    // The same at normalised time `t` of that loop.
    void RenderAt(uint32_t index, int32_t loop, float t);
    void Capture(uint32_t index);
    void Finish(uint32_t index);
    bool StepCompleted(uint32_t index);
    void Write(Hot& hot, const float* value);

    // Ends the tween quietly when its target is gone; true then.
    bool TargetGone(uint32_t index);
    bool Live(uint32_t index) const {
        Phase phase = pool_.HotAt(index).phase;
        return phase != Phase::Dead && phase != Phase::Free;
    }

    TweenManager& manager_;
    TweenPool& pool_;
    SequencePlayer sequences_;
};

}  // namespace tween::detail
