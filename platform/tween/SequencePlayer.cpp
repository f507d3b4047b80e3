/*
 * Plays a sequence by moving its members to a given position in a given pass. Drive cuts forward
 * movement into stretches, DriveRange walks the steps over one stretch, and DriveMember turns the
 * position into the member's own loop and time. A step whose child has generation 0 is a callback.
 * lastPass and lastPosition carry the state between calls. Callbacks can kill the sequence or a
 * member, so DriveRange and DriveMember look again after calls that may run them.
 */
#include "tween/SequencePlayer.h"

#include <algorithm>

#include "engine/core/Object.h"

#include "tween/TweenManager.h"
#include "tween/TweenPlayer.h"

namespace tween::detail {
namespace {

// Inside a sequence a negative loop count plays one pass, which keeps the member's total length
// finite.
int32_t LoopCount(const Hot& hot) {
    return hot.loops < 0 ? 1 : hot.loops;
}

}  // namespace

void SequencePlayer::Drive(uint32_t index, int32_t pass, float position) {
    Cold& cold = pool_.ColdAt(index);
    if (pass != cold.lastPass) BeginPass(index, pass);
    if (position < cold.lastPosition) {
        DriveRange(index, position, false);
        return;
    }
    // Going forwards, stop at every callback and member end on the way, so a
    // long frame runs callbacks and completions in the order of their times.
    while (true) {
        // Picks the nearest stop after lastPosition. Going from 0.8 to 2 with a member ending at 1
        // and a callback at 1.5, the stretches end at 1, 1.5 and 2.
        float next = position;
        for (const detail::Step& step : cold.steps) {
            float at = step.start;
            if (step.child.generation != 0) {
                if (!pool_.IsLive(step.child)) continue;
                at += player_.FullLength(step.child.index);
            }
            if (at > cold.lastPosition && at < next) next = at;
        }
        if (!DriveRange(index, next, true)) return;
        if (next >= position) return;
    }
}

bool SequencePlayer::DriveRange(uint32_t index, float position, bool forward) {
    Hot& hot = pool_.HotAt(index);
    Cold& cold = pool_.ColdAt(index);
    // Members and callbacks run in time order going forwards and in reverse
    // going backwards, so each member starts from where the one before it
    // left the value.
    size_t count = cold.steps.size();
    for (size_t k = 0; k < count; ++k) {
        const detail::Step& step = cold.steps[forward ? k : count - 1 - k];
        if (step.child.generation == 0) {
            // The range is open at its start and closed at its end, so a callback on which two
            // stretches meet fires once. Going backwards runs no callbacks.
            if (forward && cold.lastPosition < step.start && step.start <= position)
                manager_.Invoke(step.callback);
        } else {
            DriveMember(step.child, position - step.start, forward);
        }
        // Killed, or rewound by one of its own callbacks.
        if (!player_.Live(index) || hot.phase == Phase::Waiting) return false;
    }
    cold.lastPosition = position;
    return true;
}

void SequencePlayer::BeginPass(uint32_t index, int32_t pass) {
    Hot& hot = pool_.HotAt(index);
    Cold& cold = pool_.ColdAt(index);
    bool firstPass = cold.lastPass < 0;
    cold.lastPass = pass;
    bool backwards = hot.loopType == LoopType::Yoyo && (pass & 1);
    // -1 lies before a callback at 0, which would otherwise not fire. A backward pass starts from
    // the end, so Drive sees smaller positions and turns round.
    cold.lastPosition = backwards ? hot.duration : -1.0f;
    if (firstPass) return;
    if (hot.loopType == LoopType::Restart) {
        ResetMembers(index);
    } else if (hot.loopType == LoopType::Incremental) {
        // The next pass carries on from where this one ended.
        for (const detail::Step& step : cold.steps) {
            if (step.child.generation == 0 || !pool_.IsLive(step.child)) continue;
            Hot& member = pool_.HotAt(step.child.index);
            if (member.kind == Kind::Value || member.kind == Kind::Shake) {
                for (int i = 0; i < member.dims; ++i) {
                    // A member that went from 2 to 5 now goes from 5 to 8.
                    float change = member.end[i] - member.start[i];
                    member.start[i] += change;
                    member.end[i] += change;
                }
            }
            member.phase = Phase::Waiting;
            member.completedLoops = 0;
            member.loopElapsed = 0;
        }
    }
}

void SequencePlayer::ResetMembers(uint32_t index) {
    Cold& cold = pool_.ColdAt(index);
    // Last member first: when two move the same value, the start of the earlier one is written
    // last and remains.
    for (size_t k = cold.steps.size(); k-- > 0;) {
        Key key = cold.steps[k].child;
        if (key.generation == 0 || !pool_.IsLive(key)) continue;
        Hot& member = pool_.HotAt(key.index);
        if (member.captured && member.kind != Kind::Sequence) player_.RenderAt(key.index, 0, 0);
        if (member.kind == Kind::Sequence) ResetMembers(key.index);
        if (!pool_.IsLive(key)) continue;
        member.phase = Phase::Waiting;
        member.completedLoops = 0;
        member.loopElapsed = 0;
        member.delayElapsed = 0;
        if (member.kind == Kind::Sequence) {
            // Makes the nested sequence's next pass count as its first, for which BeginPass
            // neither resets nor shifts the members.
            pool_.ColdAt(key.index).lastPass = -1;
            pool_.ColdAt(key.index).lastPosition = -1;
        }
    }
}

void SequencePlayer::DriveMember(Key key, float local, bool forward) {
    if (!pool_.IsLive(key)) return;
    uint32_t index = key.index;
    Hot& member = pool_.HotAt(index);
    if (member.hasTarget && !engine::ObjectTable::Lookup(member.target)) {
        manager_.End(index, TweenManager::EndHow::Quiet);
        return;
    }
    if (local < member.delay) {
        if (member.phase != Phase::Waiting) {
            // Driven back to before it began: show its start again.
            if (member.captured && member.kind != Kind::Sequence) player_.RenderAt(index, 0, 0);
            if (member.kind == Kind::Sequence) ResetMembers(index);
            member.phase = Phase::Waiting;
            member.completedLoops = 0;
            member.loopElapsed = 0;
        }
        return;
    }
    // A nested sequence learns its length when it starts.
    if (!member.captured && !player_.BeginPlay(index)) return;
    int32_t loops = LoopCount(member);
    float total = member.duration * static_cast<float>(loops);
    float p = std::min(local - member.delay, total);
    bool done = p >= total;
    // Already completed; going on would call Finish a second time.
    if (done && member.phase == Phase::Finished) return;
    if (member.phase == Phase::Waiting && !player_.BeginPlay(index)) return;
    // These values stand when the member is done: the last loop at its full length. A duration of
    // 0 makes the total 0, so such a member is done at once and skips the division.
    int32_t loop = loops - 1;
    float elapsed = member.duration;
    if (!done && member.duration > 0) {
        // With a duration of 2, 3 loops and p = 4.5 this gives loop 2 and 0.5 elapsed.
        loop = std::min(static_cast<int32_t>(p / member.duration), loops - 1);
        elapsed = p - static_cast<float>(loop) * member.duration;
    }
    int32_t before = member.completedLoops;
    member.loopElapsed = elapsed;
    player_.Render(index, loop, elapsed);
    player_.AfterUpdate(index);
    if (!pool_.IsLive(key)) return;
    int32_t after = done ? loops : loop;
    member.completedLoops = after;
    // Going backwards reports no loops and no completion. A finished member moved off its end
    // returns to Playing, so it can complete again later.
    if (!forward) {
        member.phase = done ? Phase::Finished : Phase::Playing;
        return;
    }
    // One long step can cross several loops: from 0 to 3 completed it makes three calls, unless
    // one returns false, which ends the work on this member.
    for (int32_t k = before; k < after; ++k)
        if (!player_.StepCompleted(index)) return;
    if (done) {
        player_.Finish(index);
    } else {
        member.phase = Phase::Playing;
    }
}

}  // namespace tween::detail
