#pragma once
// Owns every running tween, sequence and delayed call of a world and moves
// them once per frame (Update, from the world's tween phase). It also
// answers the library-wide operations: kill, complete and look up by target
// or id, kill everything, and the scene-change clear that spares what is kept
// across scene loads. Records live in a chunked pool; nothing is allocated
// per update once a tween has been made.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "tween/ShakePath.h"
#include "tween/Tween.h"
#include "tween/TweenId.h"
#include "tween/TweenPlayer.h"
#include "tween/TweenPool.h"

namespace tween {

class TweenManagerRegistry;

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager the free functions of the library use: the one the
    // current world was given with SetCurrent, else the world's own (its
    // tween binding, started on first use). Null, with a logged error, when
    // no world is current.
    static TweenManager* Current();
    // For the current world; does not take ownership. A manager that is
    // destroyed while current stops being current; null restores the
    // world's own.
    static void SetCurrent(TweenManager* manager);

    // Moves every tween by its time base: scaled tweens by scaledDt, tweens
    // set to unscaled time by unscaledDt. Tweens made during the update
    // (by callbacks) first move in the next one. Negative deltas count as 0.
    void Update(float scaledDt, float unscaledDt);

    // Making tweens. `end` holds `dims` floats. Durations and delays below 0
    // count as 0.
    Tween MakeValue(int dims, std::function<void(float*)> getter,
                    std::function<void(const float*)> setter, const float* end, float duration);
    // A rotation as a quaternion (x, y, z, w), interpolated along the shorter
    // arc; relative mode multiplies the start by `end`.
    Tween MakeRotation(std::function<void(float*)> getter, std::function<void(const float*)> setter,
                       const float* end, float duration);
    // A 3-float value moved through `waypoints` (3 floats each, offsets
    // from the value at the start; the last should be zero) and back.
    Tween MakeShake(std::function<void(float*)> getter, std::function<void(const float*)> setter,
                    std::vector<float> waypoints, float duration);
    Tween MakeSequence();
    Tween MakeDelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale);

    // By target: every tween started on the target, including tweens inside
    // sequences. With `complete`, finite tweens jump to their end and run
    // their completion first; endless ones just end. Returns how many ended.
    int Kill(engine::Handle target, bool complete = false);
    int Kill(const engine::Ref<engine::Object>& target, bool complete = false) {
        return Kill(target.GetHandle(), complete);
    }
    int Kill(const TweenId& id, bool complete = false);
    // Ends every tween and delayed call at once, without completing unless
    // asked; OnKill callbacks run.
    int KillAll(bool complete = false);
    // Jumps the target's (or id's) top-level finite tweens to their end and
    // completes them. Endless tweens keep running.
    int Complete(engine::Handle target);
    int Complete(const engine::Ref<engine::Object>& target) { return Complete(target.GetHandle()); }
    int Complete(const TweenId& id);

    // True while some tween (or delayed call) on the target, or with the id,
    // has not ended; paused and waiting ones count.
    bool IsTweening(engine::Handle target) const;
    bool IsTweening(const engine::Ref<engine::Object>& target) const {
        return IsTweening(target.GetHandle());
    }
    bool IsTweeningId(const TweenId& id) const;
    std::vector<Tween> TweensById(const TweenId& id) const;
    std::vector<Tween> TweensByTarget(engine::Handle target) const;
    // Tweens and delayed calls not yet ended, sequence members included.
    int ActiveCount() const;

    // Scene change: ends, quietly (no callback of any kind), every tween and
    // delayed call except those whose target the predicate says is kept
    // across scene loads. Tweens without a target belong to the scene.
    // Returns how many ended.
    int Clear();
    // Without a predicate nothing counts as kept.
    void SetKeepAcrossLoadsPredicate(std::function<bool(engine::Handle)> keep) {
        keepAcrossLoads_ = std::move(keep);
    }

    // Where shakes draw their randomness: the engine's shared generator
    // (engine::Random, seeded by the world) unless another source is set;
    // null restores it.
    void SetRandomSource(RandomSource random);
    const RandomSource& GetRandomSource() const { return random_; }

    // Resolution of a handle's key among the current world's managers; null
    // when the manager is gone or belongs to another world.
    static TweenManager* FromSerial(uint32_t serial);
    uint32_t Serial() const { return serial_; }

private:
    friend class Tween;
    friend class detail::TweenPlayer;
    friend class detail::SequencePlayer;
    friend class TweenManagerRegistry;

    enum class EndHow { Quiet, Killed };

    Tween Make(detail::Kind kind);
    Tween HandleOf(uint32_t index) const;
    // Marks a record (and a sequence's members) dead; OnKill runs for Killed.
    void End(uint32_t index, EndHow how);
    // Jumps to the end and completes a finite tween; false for endless ones.
    bool CompleteNow(uint32_t index);
    void Collect();
    bool TopLevelLive(uint32_t index) const;
    bool MatchesId(uint32_t index, const TweenId& id) const;
    // Over `indexes` (creation order) or, without them, every record.
    template <class Pred>
    int KillWhere(Pred pred, bool complete, bool includeMembers,
                  const std::vector<uint32_t>* indexes = nullptr);
    // Lookup tables by target and by id, kept as targets and ids are set
    // and records released, so finding a target's tweens costs what it
    // finds. Lists hold pool indexes; ByTarget/ById copy one in creation
    // order, so callbacks run meanwhile cannot disturb a walk.
    void SetTargetOf(uint32_t index, engine::Handle target);
    void SetIdOf(uint32_t index, const TweenId& id);
    void Unindex(uint32_t index);
    std::vector<uint32_t> ByTarget(engine::Handle target) const;
    std::vector<uint32_t> ById(const TweenId& id) const;
    std::vector<uint32_t> InCreationOrder(const std::vector<uint32_t>* list) const;
    // Runs a stored callback; an exception it throws is logged, not passed on.
    void Invoke(const std::function<void()>& fn);

    // Callers that may run callbacks hold one of these, so records killed
    // meanwhile are released only once no stored callback is running.
    struct Busy {
        explicit Busy(TweenManager& m) : manager(m) { ++manager.busy_; }
        ~Busy() {
            if (--manager.busy_ == 0) manager.Collect();
        }
        TweenManager& manager;
    };

    detail::TweenPool pool_;
    detail::TweenPlayer player_{*this, pool_};
    // Top-level and member records in creation order. A released record's
    // entry stays (its generation no longer matches) until most entries are
    // stale, so an ending tween costs nothing in the list.
    std::vector<detail::Key> order_;
    size_t staleInOrder_ = 0;
    std::vector<uint32_t> dead_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> byTarget_;
    std::unordered_map<size_t, std::vector<uint32_t>> byId_;  // by the id's hash
    uint64_t nextSerial_ = 1;
    std::function<bool(engine::Handle)> keepAcrossLoads_;
    RandomSource random_;
    // Serials count per world from 1; 0 is a manager made with no world.
    uint32_t serial_ = 0;
    TweenManagerRegistry* registry_ = nullptr;
    int busy_ = 0;
    bool updating_ = false;
};

}  // namespace tween
