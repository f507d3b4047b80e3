#pragma once
// A small value handle to one tween, sequence or delayed call held by a
// TweenManager: manager serial, slot and generation. Every call on a handle
// whose tween has ended (or was never made) does nothing, so owners may keep
// handles as long as they like. Settings return the handle for chaining.

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "tween/Ease.h"
#include "tween/TweenId.h"

namespace tween {

class TweenManager;

// An animation curve as an ease: the curve maps the normalised time 0..1 to
// the eased fraction. A curve without keys eases linearly (logged), so the
// tween still lands on its end value.
std::function<float(float)> CurveEase(const engine::AnimationCurve& curve);

class Tween {
public:
    Tween() = default;

    // True until the tween is killed (completion kills it unless auto-kill
    // was switched off).
    bool IsActive() const;
    // Active, not paused and not finished.
    bool IsPlaying() const;
    // Finished and kept (auto-kill off).
    bool IsComplete() const;
    // Start delay over, start values taken.
    bool HasStarted() const;
    bool IsSequence() const;
    int CompletedLoops() const;
    // One loop, or with `includeLoops` every loop (-1 for endless); seconds.
    float Duration(bool includeLoops = false) const;
    float Delay() const;
    // Seconds into the current loop.
    float Elapsed() const;

    // --- settings; most only make sense before the tween starts ---
    // Defaults to kDefaultEase (Linear for sequences, delayed calls, shakes).
    Tween& SetEase(Ease ease);
    // A custom ease: maps the normalised time 0..1 to the eased fraction.
    Tween& SetEase(std::function<float(float)> curve);
    // See CurveEase.
    Tween& SetEase(const engine::AnimationCurve& curve);
    // Ignored once the delay has ended.
    Tween& SetDelay(float seconds);
    // `loops` 1 plays once; -1 (and any other negative count) loops for ever
    // and never completes; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // End value = the value when the delay ends + the given end value.
    // Ignored once the tween has started.
    Tween& SetRelative(bool relative = true);
    // True: unscaled time (runs at time scale 0); false: scaled time.
    Tween& SetUpdate(bool unscaled);
    Tween& SetId(const TweenId& id);
    // The object the tween works on: kills by target find it, and the tween
    // ends quietly (no completion) once the object is destroyed.
    Tween& SetTarget(engine::Handle target);
    Tween& SetTarget(const engine::Ref<engine::Object>& target) {
        return SetTarget(target.GetHandle());
    }
    // Off: a completed tween stays (IsComplete) until killed, so it can be
    // restarted or rewound. On by default.
    Tween& SetAutoKill(bool autoKill);

    // --- callbacks, stored when set; each set replaces the previous one ---
    // When the delay first ends and the start values have been taken.
    Tween& OnStart(std::function<void()> fn);
    // After every update that moved the value.
    Tween& OnUpdate(std::function<void()> fn);
    // After every finished loop, the last one included.
    Tween& OnStepComplete(std::function<void()> fn);
    // After the last loop; never for endless loops or killed tweens.
    Tween& OnComplete(std::function<void()> fn);
    // Whenever the tween is killed or ends after completing. Not when its
    // target was destroyed nor when the scene-change clear ends it: the
    // callback's owner may be gone then.
    Tween& OnKill(std::function<void()> fn);

    // --- control ---
    Tween& Pause();
    Tween& Play();
    // Back to the start (value and delay) and playing again.
    Tween& Restart(bool includeDelay = true);
    // Back to the start value and the start of the delay, paused.
    Tween& Rewind();
    // To `seconds` into the tween (loops included, delay excluded), paused
    // unless `andPlay`. Reaching the end of a finite tween completes it.
    Tween& Goto(float seconds, bool andPlay = false);
    // Jumps to the end and completes. Does nothing to an endless tween.
    void Complete();
    void Kill(bool complete = false);

    // --- sequences (a handle made by tween::Sequence()); a member must be a
    // fresh tween that has not started and is in no other sequence. A
    // member's delay and loops count (endless becomes once); its time base
    // and pause are the sequence's. Steps are fixed once it starts. ---
    Tween& Append(Tween member);
    // At the start of the last appended member.
    Tween& Join(Tween member);
    Tween& Insert(float atSeconds, Tween member);
    Tween& AppendInterval(float seconds);
    Tween& PrependInterval(float seconds);
    Tween& AppendCallback(std::function<void()> fn);
    Tween& InsertCallback(float atSeconds, std::function<void()> fn);

    uint32_t Slot() const { return index_; }
    friend bool operator==(const Tween& a, const Tween& b) {
        return a.manager_ == b.manager_ && a.index_ == b.index_ && a.generation_ == b.generation_;
    }

private:
    friend class TweenManager;
    Tween(uint32_t manager, uint32_t index, uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}
    // The manager and slot, or null when the handle is stale.
    TweenManager* Resolve() const;
    enum class Place { Append, Join, Insert };
    Tween& AddMember(Place place, float at, Tween member);
    // The sequence's manager when it may still take steps, else null (logged).
    TweenManager* EditableSequence(const char* operation) const;

    uint32_t manager_ = 0;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace tween
