/*
 * Carries a single tween through waiting, playing and finished, and turns its elapsed time into a
 * value for the setter or a position for a sequence. Step uses up the delay, Advance splits the
 * remaining time into loops, and RenderAt applies loop type and ease before writing. Complete,
 * goto and rewind jump to a place in that same timeline and use the same rendering. A callback or
 * setter may kill or rewind the tween, so phase or liveness is checked again after them.
 * References to a record are kept across those calls, which counts on the caller holding the
 * manager's Busy.
 */
#include "tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Debug.h"
#include "tween/TweenManager.h"

namespace tween::detail {
namespace {

// Past this many whole loops in one update, value tweens skip ahead in one
// step (reporting one loop) instead of counting each: a stall must not make
// the frame loop spin.
constexpr int32_t kMaxLoopsPerUpdate = 1000;

// An endless tween counts as one loop, which keeps lengths computed from it finite.
int32_t LoopCount(const Hot& hot) {
    return hot.loops < 0 ? 1 : hot.loops;
}

// Spherical interpolation without clamping, so overshooting eases carry the
// rotation on past its end; `b` is already on a's side of the hypersphere.
void Slerp(const float* a, const float* b, float t, float* out) {
    float dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
    // Rounding can push the product slightly past 1, where acos would give NaN.
    dot = std::clamp(dot, -1.0f, 1.0f);
    // Below roughly 1.8 degrees between the two, the perpendicular part is almost zero and
    // dividing by its length would be unstable. A straight blend, normalized afterwards, is close
    // enough there.
    if (dot > 0.9995f) {
        float len = 0;
        for (int i = 0; i < 4; ++i) {
            out[i] = a[i] + (b[i] - a[i]) * t;
            len += out[i] * out[i];
        }
        len = std::sqrt(len);
        if (len > 0)
            for (int i = 0; i < 4; ++i) out[i] /= len;
        return;
    }
    float theta = std::acos(dot) * t;
    float ortho[4];
    float len = 0;
    for (int i = 0; i < 4; ++i) {
        // The part of b perpendicular to a. Turning from a towards it by theta gives the result:
        // with dot 0 and t 0.5, theta is 45 degrees and out is about 0.707 of each.
        ortho[i] = b[i] - a[i] * dot;
        len += ortho[i] * ortho[i];
    }
    len = std::sqrt(len);
    float c = std::cos(theta), s = std::sin(theta);
    for (int i = 0; i < 4; ++i) out[i] = a[i] * c + ortho[i] / len * s;
}

// Components are ordered x, y, z, w, and the order of the factors matters. The output must not
// overlap an input, since it is written while both are still being read.
void MultiplyQuaternion(const float* a, const float* b, float* out) {
    out[0] = a[3] * b[0] + a[0] * b[3] + a[1] * b[2] - a[2] * b[1];
    out[1] = a[3] * b[1] + a[1] * b[3] + a[2] * b[0] - a[0] * b[2];
    out[2] = a[3] * b[2] + a[2] * b[3] + a[0] * b[1] - a[1] * b[0];
    out[3] = a[3] * b[3] - a[0] * b[0] - a[1] * b[1] - a[2] * b[2];
}

}  // namespace

void TweenPlayer::Step(uint32_t index, float dt) {
    Hot& hot = pool_.HotAt(index);
    if (hot.phase == Phase::Waiting) {
        hot.delayElapsed += dt;
        if (hot.delayElapsed < hot.delay) return;
        // What the delay did not use moves the tween on at once.
        dt = hot.delayElapsed - hot.delay;
        hot.delayElapsed = hot.delay;
        if (!BeginPlay(index)) return;
    }
    // Checked after BeginPlay too, because the start callback may have paused the tween.
    if (hot.phase != Phase::Playing || hot.paused) return;
    Advance(index, dt);
}

bool TweenPlayer::BeginPlay(uint32_t index) {
    Hot& hot = pool_.HotAt(index);
    hot.phase = Phase::Playing;
    hot.delayElapsed = hot.delay;
    // Runs once per tween: Rewind leaves captured set, so a replay uses the same start and end and
    // does not call onStart again.
    if (!hot.captured) {
        hot.captured = true;
        Capture(index);
        manager_.Invoke(pool_.ColdAt(index).onStart);
    }
    // False when the start callback killed the tween or otherwise moved it out of playing; callers
    // must then stop.
    return hot.phase == Phase::Playing;
}

// The start is read when play begins, not when the tween is made, so a delayed tween leaves from
// wherever the value is by then. In relative mode a start of 5 with a value of 3 ends at 8.
void TweenPlayer::Capture(uint32_t index) {
    Hot& hot = pool_.HotAt(index);
    Cold& cold = pool_.ColdAt(index);
    switch (hot.kind) {
        case Kind::Value:
            if (cold.getter) cold.getter(hot.start);
            for (int i = 0; i < hot.dims; ++i)
                hot.end[i] = hot.relative ? hot.start[i] + cold.value[i] : cold.value[i];
            break;
        case Kind::Rotation: {
            if (cold.getter) cold.getter(hot.start);
            if (hot.relative) {
                MultiplyQuaternion(hot.start, cold.value, hot.end);
            } else {
                std::copy(cold.value, cold.value + 4, hot.end);
            }
            float dot = 0;
            for (int i = 0; i < 4; ++i) dot += hot.start[i] * hot.end[i];
            // A quaternion and its negation are the same rotation. Flipping the end onto the
            // start's side selects the shorter arc and meets what Slerp expects.
            if (dot < 0)
                for (float& f : hot.end) f = -f;
            break;
        }
        case Kind::Shake:
            if (cold.getter) cold.getter(hot.start);
            break;
        case Kind::Sequence:
            hot.duration = SequenceLength(index);
            break;
        case Kind::Call:
            break;
    }
}

void TweenPlayer::Advance(uint32_t index, float dt) {
    Hot& hot = pool_.HotAt(index);
    // Handled apart because the loop below subtracts the duration each time round and would never
    // finish with 0.
    if (hot.duration <= 0) {
        AdvanceZeroLength(index);
        return;
    }
    hot.loopElapsed += dt;
    while (hot.loopElapsed >= hot.duration) {
        // The last loop: with 3 loops it is reached when 2 are complete. Elapsed time is pinned to
        // the duration so the final value is exact, and any time left over is dropped.
        if (hot.loops >= 0 && hot.completedLoops + 1 >= hot.loops) {
            hot.loopElapsed = hot.duration;
            Render(index, hot.completedLoops, hot.duration);
            ++hot.completedLoops;
            AfterUpdate(index);
            if (!StepCompleted(index)) return;
            Finish(index);
            return;
        }
        // A sequence plays each pass to its end so that no callback is skipped.
        if (hot.kind == Kind::Sequence) {
            Render(index, hot.completedLoops, hot.duration);
            if (!Live(index)) return;
        }
        // For value tweens only the place reached at the end is rendered: a duration of 1 and 2.3
        // elapsed counts two loops, each with its step callback, then renders at 0.3.
        hot.loopElapsed -= hot.duration;
        ++hot.completedLoops;
        if (hot.kind != Kind::Sequence && hot.loopElapsed >= hot.duration * kMaxLoopsPerUpdate) {
            auto whole = static_cast<int64_t>(hot.loopElapsed / hot.duration);
            // Stops one short of the last loop so that the ordinary ending above still runs. With
            // 10 loops and 1 complete, at most 10 - 1 - 1 = 8 are skipped.
            int64_t room = hot.loops < 0
                               ? whole
                               : std::min<int64_t>(whole, hot.loops - 1 - hot.completedLoops);
            room = std::clamp<int64_t>(room, 0, std::numeric_limits<int32_t>::max() / 2);
            hot.completedLoops += static_cast<int32_t>(room);
            hot.loopElapsed -= static_cast<float>(room) * hot.duration;
            // Subtracting a large product can round to just below zero.
            hot.loopElapsed = std::max(hot.loopElapsed, 0.0f);
        }
        if (!StepCompleted(index)) return;
        // A step callback may have rewound or completed the tween, in which case the remaining
        // time no longer applies.
        if (hot.phase != Phase::Playing) return;
    }
    Render(index, hot.completedLoops, hot.loopElapsed);
    AfterUpdate(index);
}

void TweenPlayer::AdvanceZeroLength(uint32_t index) {
    Hot& hot = pool_.HotAt(index);
    if (hot.loops < 0) {
        // Endless and without length: it sits at its end value and counts one
        // loop per update; it never completes.
        Render(index, hot.completedLoops, 0);
        ++hot.completedLoops;
        AfterUpdate(index);
        StepCompleted(index);
        return;
    }
    // Renders the last loop rather than the first, which matters for yoyo: with 2 loops the tween
    // ends back at its start value. All loops pass in one update with a single step callback.
    Render(index, hot.loops - 1, 0);
    hot.completedLoops = hot.loops;
    AfterUpdate(index);
    if (!StepCompleted(index)) return;
    Finish(index);
}

void TweenPlayer::AfterUpdate(uint32_t index) {
    if (pool_.HotAt(index).hasOnUpdate && Live(index))
        manager_.Invoke(pool_.ColdAt(index).onUpdate);
}

// Returns whether the caller may carry on. The first check covers a kill by the setter or update
// callback, the second a kill by the step callback itself.
bool TweenPlayer::StepCompleted(uint32_t index) {
    if (!Live(index)) return false;
    const auto& fn = pool_.ColdAt(index).onStepComplete;
    if (fn) manager_.Invoke(fn);
    return Live(index);
}

void TweenPlayer::Finish(uint32_t index) {
    Hot& hot = pool_.HotAt(index);
    // Set before the callbacks run, so that a kill or restart from inside one shows up as a
    // changed phase in the checks below.
    hot.phase = Phase::Finished;
    if (hot.kind == Kind::Call) {
        manager_.Invoke(pool_.ColdAt(index).action);
        if (hot.phase != Phase::Finished) return;  // killed or restarted by its own body
    }
    manager_.Invoke(pool_.ColdAt(index).onComplete);
    // Members stay finished until their sequence ends, so the sequence can still drive them on a
    // later pass. Top-level tweens without auto-kill also stay and can be rewound.
    if (hot.phase == Phase::Finished && hot.autoKill && hot.parent == 0)
        manager_.End(index, TweenManager::EndHow::Killed);
}

void TweenPlayer::Write(Hot& hot, const float* value) {
    if (!hot.setter) return;
    try {
        hot.setter(value);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    } catch (...) {
        engine::Debug::LogException("Tween setter threw a non-standard exception");
    }
}

void TweenPlayer::Render(uint32_t index, int32_t loop, float elapsed) {
    const Hot& hot = pool_.HotAt(index);
    // Without a duration there is no fraction to compute, so the tween is taken to be at its end.
    RenderAt(index, loop, hot.duration > 0 ? elapsed / hot.duration : 1.0f);
}

void TweenPlayer::RenderAt(uint32_t index, int32_t loop, float t) {
    Hot& hot = pool_.HotAt(index);
    // Odd loops run backwards. Reversing before easing makes them retrace the forward curve: t
    // 0.25 is evaluated as 0.75.
    if (hot.loopType == LoopType::Yoyo && (loop & 1)) t = 1.0f - t;
    float e = hot.hasCurve ? pool_.ColdAt(index).curve(t) : Evaluate(hot.ease, t);
    switch (hot.kind) {
        case Kind::Value: {
            // Each finished loop adds the full distance: from 0 to 10, in loop 2 at 0.5, the value
            // is 25.
            if (hot.loopType == LoopType::Incremental) e += static_cast<float>(loop);
            float v[4];
            for (int i = 0; i < hot.dims; ++i)
                v[i] = hot.start[i] + (hot.end[i] - hot.start[i]) * e;
            Write(hot, v);
            break;
        }
        case Kind::Rotation: {
            if (hot.loopType == LoopType::Incremental) e += static_cast<float>(loop);
            float q[4];
            Slerp(hot.start, hot.end, e, q);
            Write(hot, q);
            break;
        }
        case Kind::Shake: {
            const std::vector<float>& points = pool_.ColdAt(index).shake;
            size_t count = points.size() / 3;
            float v[3] = {hot.start[0], hot.start[1], hot.start[2]};
            if (count > 0) {
                float s = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(count);
                // With 4 points and e at 0.6, s is 2.4, so the value lies 0.4 of the way from
                // point 1 to point 2, counted from 0. At e 1 the index is capped at 3 and f
                // becomes 1, which lands exactly on the last point.
                size_t j = std::min(static_cast<size_t>(s), count - 1);
                float f = s - static_cast<float>(j);
                for (int i = 0; i < 3; ++i) {
                    float from = j == 0 ? 0.0f : points[(j - 1) * 3 + i];
                    float to = points[j * 3 + i];
                    v[i] += from + (to - from) * f;
                }
            }
            Write(hot, v);
            break;
        }
        case Kind::Sequence:
            if (!(e > 0)) e = 0;  // a custom ease may give NaN
            // Overshoot is cut off for sequences, whose position must stay within their length.
            sequences_.Drive(index, loop, std::min(e, 1.0f) * hot.duration);
            break;
        case Kind::Call:
            break;
    }
}

// More than a query: a tween whose target is gone is ended here without callbacks.
bool TweenPlayer::TargetGone(uint32_t index) {
    const Hot& hot = pool_.HotAt(index);
    if (!hot.hasTarget || engine::ObjectTable::Lookup(hot.target)) return false;
    manager_.End(index, TweenManager::EndHow::Quiet);
    return true;
}

bool TweenPlayer::CompleteNow(uint32_t index) {
    if (!Live(index) || TargetGone(index)) return false;
    Hot& hot = pool_.HotAt(index);
    // Already finished counts as success, and no callback runs a second time.
    if (hot.phase == Phase::Finished) return true;
    if (hot.loops < 0) return false;
    // Skips the rest of the delay, but start and end must still be captured before anything is
    // rendered.
    if (hot.phase == Phase::Waiting && !BeginPlay(index)) return false;
    int32_t last = hot.loops - 1;
    // Goes straight to the end of the last loop; this tween's update and step callbacks do not
    // run, only its completion.
    Render(index, last, hot.duration);
    if (!Live(index)) return false;
    hot.completedLoops = hot.loops;
    hot.loopElapsed = hot.duration;
    Finish(index);
    return true;
}

// Seconds are counted from the end of the delay and span all loops: with a duration of 2, 5
// seconds is loop 2 at 1 second.
void TweenPlayer::Goto(uint32_t index, float seconds) {
    if (!Live(index) || TargetGone(index)) return;
    Hot& hot = pool_.HotAt(index);
    if (hot.phase == Phase::Waiting && !BeginPlay(index)) return;
    if (!(seconds > 0)) seconds = 0;
    if (hot.loops >= 0 && seconds >= hot.duration * static_cast<float>(hot.loops)) {
        // CompleteNow returns early for a finished tween, so it is set playing again to be
        // rendered and completed anew.
        if (hot.phase == Phase::Finished) hot.phase = Phase::Playing;
        CompleteNow(index);
        return;
    }
    int32_t loop = 0;
    float elapsed = 0;
    if (hot.duration > 0) {
        double whole = std::floor(seconds / hot.duration);
        loop =
            static_cast<int32_t>(std::min<double>(whole, std::numeric_limits<int32_t>::max() / 2));
        elapsed = seconds - static_cast<float>(loop) * hot.duration;
    }
    hot.phase = Phase::Playing;
    hot.completedLoops = loop;
    hot.loopElapsed = elapsed;
    Render(index, loop, elapsed);
}

void TweenPlayer::Rewind(uint32_t index) {
    if (!Live(index) || TargetGone(index)) return;
    Hot& hot = pool_.HotAt(index);
    if (hot.kind == Kind::Sequence) {
        sequences_.ResetMembers(index);
        Cold& cold = pool_.ColdAt(index);
        // Passes and positions start at 0, so -1 lies before both.
        cold.lastPass = -1;
        cold.lastPosition = -1;
    } else if (hot.captured) {
        // Calls RenderAt directly because Render would put a tween without duration at its end.
        // Before capture there is no start value to write back.
        RenderAt(index, 0, 0);
        if (!Live(index)) return;
    }
    // Back to waiting with nothing elapsed, so the delay is waited out again.
    hot.phase = Phase::Waiting;
    hot.delayElapsed = 0;
    hot.completedLoops = 0;
    hot.loopElapsed = 0;
}

float TweenPlayer::FullLength(uint32_t index) const {
    const Hot& hot = pool_.HotAt(index);
    // A sequence gets its duration only at capture; until then it is worked out from the members.
    // With a delay of 1, a duration of 2 and 3 loops, the full length is 7.
    float one = hot.kind == Kind::Sequence && !hot.captured ? SequenceLength(index) : hot.duration;
    return hot.delay + one * static_cast<float>(LoopCount(hot));
}

float TweenPlayer::SequenceLength(uint32_t index) const {
    const Cold& cold = pool_.ColdAt(index);
    // The interval end lets a sequence last beyond its final member. A member starting at 1.5 with
    // length 2 reaches 3.5, but an interval end of 4 makes the length 4. Steps without a live
    // child count only by their start.
    float length = cold.intervalEnd;
    for (const detail::Step& step : cold.steps) {
        float end = step.start;
        if (step.child.generation != 0 && pool_.IsLive(step.child))
            end += FullLength(step.child.index);
        length = std::max(length, end);
    }
    return length;
}

}  // namespace tween::detail
