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

    // One update of a top-level tween by `dt` seconds of its own time base.
    void Step(uint32_t index, float dt);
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
    void AfterUpdate(uint32_t index);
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
