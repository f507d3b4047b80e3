/*
 * Carries out each handle call by looking the tween up afresh, so a stale handle ends in a default
 * answer or an unchanged handle. Plain settings go to the slot's Hot record, while callbacks, the
 * custom curve and sequence steps go to Cold. Calls that move the tween go through the player or
 * the manager, and the handle is resolved again before the slot is touched afterwards, because the
 * tween may have ended meanwhile. Sequence building passes through EditableSequence, which refuses
 * once start values are captured. Parent links store slot index plus one, so 0 means no parent.
 */
#include "tween/Tween.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "tween/TweenManager.h"

namespace tween {

using detail::Hot;
using detail::Kind;
using detail::Phase;

// Checks in two stages: the serial must lead to a manager, then the slot must still be live under
// this generation, so a handle does not reach a later tween in the same slot. The result holds
// only until something runs that may end the tween.
TweenManager* Tween::Resolve() const {
    TweenManager* manager = TweenManager::FromSerial(manager_);
    if (!manager || !manager->pool_.IsLive({index_, generation_})) return nullptr;
    return manager;
}

bool Tween::IsActive() const {
    return Resolve() != nullptr;
}

// Reads the tween's own flags, so one still waiting out its delay counts as playing.
bool Tween::IsPlaying() const {
    TweenManager* m = Resolve();
    if (!m) return false;
    const Hot& hot = m->pool_.HotAt(index_);
    return !hot.paused && hot.phase != Phase::Finished;
}

bool Tween::IsComplete() const {
    TweenManager* m = Resolve();
    return m && m->pool_.HotAt(index_).phase == Phase::Finished;
}

bool Tween::HasStarted() const {
    TweenManager* m = Resolve();
    return m && m->pool_.HotAt(index_).captured;
}

bool Tween::IsSequence() const {
    TweenManager* m = Resolve();
    return m && m->pool_.HotAt(index_).kind == Kind::Sequence;
}

int Tween::CompletedLoops() const {
    TweenManager* m = Resolve();
    return m ? m->pool_.HotAt(index_).completedLoops : 0;
}

float Tween::Duration(bool includeLoops) const {
    TweenManager* m = Resolve();
    if (!m) return 0;
    const Hot& hot = m->pool_.HotAt(index_);
    // Until a sequence starts, its steps can still change, so the length is worked out from them
    // instead of read from the slot.
    float one = hot.kind == Kind::Sequence && !hot.captured ? m->player_.SequenceLength(index_)
                                                            : hot.duration;
    if (!includeLoops) return one;
    // A loop of 2 seconds played 3 times gives 6; the delay is not counted.
    return hot.loops < 0 ? -1.0f : one * static_cast<float>(hot.loops);
}

float Tween::Delay() const {
    TweenManager* m = Resolve();
    return m ? m->pool_.HotAt(index_).delay : 0;
}

float Tween::Elapsed() const {
    TweenManager* m = Resolve();
    return m ? m->pool_.HotAt(index_).loopElapsed : 0;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenManager* m = Resolve()) {
        Hot& hot = m->pool_.HotAt(index_);
        hot.ease = ease;
        // The flag and the stored curve change together; dropping the curve also releases whatever
        // it captured.
        hot.hasCurve = false;
        m->pool_.ColdAt(index_).curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (TweenManager* m = Resolve()) {
        // Calling an empty function would throw, so it becomes the linear ease, which also clears
        // an earlier curve.
        if (!curve) return SetEase(Ease::Linear);
        m->pool_.HotAt(index_).hasCurve = true;
        m->pool_.ColdAt(index_).curve = std::move(curve);
    }
    return *this;
}

Tween& Tween::SetEase(const engine::AnimationCurve& curve) {
    return SetEase(CurveEase(curve));
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenManager* m = Resolve()) {
        Hot& hot = m->pool_.HotAt(index_);
        // The comparison also turns NaN into 0, as well as negative delays.
        if (hot.phase == Phase::Waiting && !hot.captured) hot.delay = seconds > 0 ? seconds : 0;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenManager* m = Resolve()) {
        Hot& hot = m->pool_.HotAt(index_);
        // Stores one form for each case: -5 becomes -1 and 0 becomes 1, so the rest can test for
        // endless with loops < 0.
        if (loops < 0) {
            loops = -1;
        } else if (loops == 0) {
            loops = 1;
        }
        // Catches a loop count set after the tween joined a sequence; AddMember catches one set
        // before. An endless member would leave the sequence without a finite length.
        if (hot.parent != 0 && loops < 0) {
            engine::Debug::LogWarning(
                "Tween: a member of a sequence cannot loop for ever; it plays once");
            loops = 1;
        }
        hot.loops = loops;
        hot.loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenManager* m = Resolve()) {
        Hot& hot = m->pool_.HotAt(index_);
        // Frozen once start values are taken, because the end value is worked out from them.
        if (!hot.captured) hot.relative = relative;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (TweenManager* m = Resolve()) m->pool_.HotAt(index_).unscaled = unscaled;
    return *this;
}

Tween& Tween::SetId(const TweenId& id) {
    if (TweenManager* m = Resolve()) m->SetIdOf(index_, id);
    return *this;
}

Tween& Tween::SetTarget(engine::Handle target) {
    if (TweenManager* m = Resolve()) m->SetTargetOf(index_, target);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenManager* m = Resolve()) m->pool_.HotAt(index_).autoKill = autoKill;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (TweenManager* m = Resolve()) m->pool_.ColdAt(index_).onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (TweenManager* m = Resolve()) {
        // The flag must be set before the move below, which leaves fn in an unspecified state.
        m->pool_.HotAt(index_).hasOnUpdate = static_cast<bool>(fn);
        m->pool_.ColdAt(index_).onUpdate = std::move(fn);
    }
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (TweenManager* m = Resolve()) m->pool_.ColdAt(index_).onStepComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenManager* m = Resolve()) m->pool_.ColdAt(index_).onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    if (TweenManager* m = Resolve()) m->pool_.ColdAt(index_).onKill = std::move(fn);
    return *this;
}

Tween& Tween::Pause() {
    if (TweenManager* m = Resolve()) m->pool_.HotAt(index_).paused = true;
    return *this;
}

Tween& Tween::Play() {
    // Clears the pause flag and nothing else, so a finished tween is not taken back to its start.
    if (TweenManager* m = Resolve()) m->pool_.HotAt(index_).paused = false;
    return *this;
}

Tween& Tween::Restart(bool includeDelay) {
    if (TweenManager* m = Resolve()) {
        TweenManager::Busy busy(*m);
        m->player_.Rewind(index_);
        // The rewind may have ended the tween, so the slot is looked up only after this check.
        if (!Resolve()) return *this;
        Hot& hot = m->pool_.HotAt(index_);
        hot.paused = false;
        // Marks the whole delay as served: with a delay of 2, delayElapsed becomes 2 and no wait
        // remains.
        if (!includeDelay) hot.delayElapsed = hot.delay;
    }
    return *this;
}

Tween& Tween::Rewind() {
    if (TweenManager* m = Resolve()) {
        TweenManager::Busy busy(*m);
        m->player_.Rewind(index_);
        if (Resolve()) m->pool_.HotAt(index_).paused = true;
    }
    return *this;
}

Tween& Tween::Goto(float seconds, bool andPlay) {
    if (TweenManager* m = Resolve()) {
        TweenManager::Busy busy(*m);
        m->player_.Goto(index_, seconds);
        // Reaching the end may complete and kill the tween, hence the second Resolve.
        if (Resolve()) m->pool_.HotAt(index_).paused = !andPlay;
    }
    return *this;
}

void Tween::Complete() {
    if (TweenManager* m = Resolve()) {
        if (m->pool_.HotAt(index_).parent != 0) return;  // its sequence decides
        m->CompleteNow(index_);
    }
}

void Tween::Kill(bool complete) {
    if (TweenManager* m = Resolve()) {
        TweenManager::Busy busy(*m);
        // A member is killed without being completed, even when completion is asked for.
        if (complete && m->pool_.HotAt(index_).parent == 0) m->player_.CompleteNow(index_);
        // Completing may already have ended the tween; the check stops it from being ended twice.
        if (Resolve()) m->End(index_, TweenManager::EndHow::Killed);
    }
}

}  // namespace tween

namespace tween {

// A stale handle returns null without logging; the two errors below are logged under the
// operation's name.
TweenManager* Tween::EditableSequence(const char* operation) const {
    TweenManager* m = Resolve();
    if (!m) return nullptr;
    const Hot& hot = m->pool_.HotAt(index_);
    if (hot.kind != Kind::Sequence) {
        engine::Debug::LogError(std::string("Tween: ") + operation + " needs a sequence");
        return nullptr;
    }
    if (hot.captured) {
        engine::Debug::LogError(std::string("Tween: ") + operation +
                                " on a sequence that has already started is ignored");
        return nullptr;
    }
    return m;
}

namespace {

// Keeps steps in time order; a step at the same time as others goes after them.
void InsertStep(std::vector<detail::Step>& steps, detail::Step step) {
    // Relies on the steps being sorted already: with starts 0, 1, 1, 3, a new step at 1 lands just
    // before 3.
    auto at = std::upper_bound(steps.begin(), steps.end(), step.start,
                               [](float t, const detail::Step& s) { return t < s.start; });
    steps.insert(at, std::move(step));
}

}  // namespace

Tween& Tween::AddMember(Place place, float at, Tween member) {
    // Indexed by Place, so the order must match the enum.
    const char* names[] = {"Append", "Join", "Insert"};
    TweenManager* m = EditableSequence(names[static_cast<int>(place)]);
    if (!m) return *this;
    // Slot indices mean something only within one manager's pool.
    if (member.manager_ != manager_ || !member.Resolve()) {
        engine::Debug::LogError("Tween: a sequence can only take a live tween of its own manager");
        return *this;
    }
    Hot& hot = m->pool_.HotAt(member.index_);
    bool cycle = false;
    // Walks from this sequence up through its parents. If slot 4 sits in slot 2, p takes 5, then
    // 3, then 0. This refuses a sequence added to itself or to one nested inside it.
    for (uint32_t p = index_ + 1; p != 0; p = m->pool_.HotAt(p - 1).parent)
        if (p - 1 == member.index_) cycle = true;
    if (cycle || hot.parent != 0 || hot.captured || hot.phase != Phase::Waiting) {
        engine::Debug::LogError(
            "Tween: a sequence member must be a fresh tween that is in no other sequence");
        return *this;
    }
    if (hot.loops < 0) {
        engine::Debug::LogWarning(
            "Tween: a member of a sequence cannot loop for ever; it plays once");
        hot.loops = 1;
    }
    hot.parent = index_ + 1;
    hot.paused = false;
    detail::Cold& cold = m->pool_.ColdAt(index_);
    // Measured before the new step goes in, so an appended member starts at the old end.
    float length = m->player_.SequenceLength(index_);
    float start = 0;
    switch (place) {
        // Members of 2 and 3 seconds appended to an empty sequence start at 0 and 2, and a Join
        // then starts at 2. Insert leaves lastAppendStart alone, so a later Join still follows the
        // last appended member.
        case Place::Append:
            start = length;
            cold.lastAppendStart = start;
            break;
        case Place::Join:
            start = cold.lastAppendStart;
            break;
        case Place::Insert:
            start = at > 0 ? at : 0;
            break;
    }
    // A member step carries a key and no callback; a callback step has an empty key instead.
    InsertStep(cold.steps, {start, {member.index_, member.generation_}, nullptr});
    return *this;
}

Tween& Tween::Append(Tween member) {
    return AddMember(Place::Append, 0, member);
}
Tween& Tween::Join(Tween member) {
    return AddMember(Place::Join, 0, member);
}
Tween& Tween::Insert(float atSeconds, Tween member) {
    return AddMember(Place::Insert, atSeconds, member);
}

Tween& Tween::AppendInterval(float seconds) {
    if (TweenManager* m = EditableSequence("AppendInterval")) {
        detail::Cold& cold = m->pool_.ColdAt(index_);
        // An interval is not a step, just a later end: 4 seconds plus 1 stores 5. Join is
        // unaffected.
        cold.intervalEnd = m->player_.SequenceLength(index_) + (seconds > 0 ? seconds : 0);
    }
    return *this;
}

Tween& Tween::PrependInterval(float seconds) {
    if (TweenManager* m = EditableSequence("PrependInterval")) {
        // Written this way round so that NaN is turned away along with zero and negatives.
        if (!(seconds > 0)) return *this;
        detail::Cold& cold = m->pool_.ColdAt(index_);
        // Read before the steps shift, or the interval would count twice: length 3 with 1
        // prepended must end at 4.
        float length = m->player_.SequenceLength(index_);
        for (detail::Step& step : cold.steps) step.start += seconds;
        // Keeps a later Join level with the member that has just shifted.
        cold.lastAppendStart += seconds;
        cold.intervalEnd = length + seconds;
    }
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> fn) {
    if (TweenManager* m = EditableSequence("AppendCallback")) {
        // A member appended next starts at this same time but is placed after the callback.
        float at = m->player_.SequenceLength(index_);
        InsertStep(m->pool_.ColdAt(index_).steps, {at, {}, std::move(fn)});
    }
    return *this;
}

Tween& Tween::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (TweenManager* m = EditableSequence("InsertCallback")) {
        float at = atSeconds > 0 ? atSeconds : 0;
        detail::Cold& cold = m->pool_.ColdAt(index_);
        InsertStep(cold.steps, {at, {}, std::move(fn)});
        // Stretches the sequence to reach the callback: one at 5 in a 3-second sequence moves the
        // end to 5.
        cold.intervalEnd = std::max(cold.intervalEnd, at);
    }
    return *this;
}

}  // namespace tween
