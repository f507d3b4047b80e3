/*
 * Creates tween records in a pool, moves them once per update in creation order, and finds or ends
 * them by target or id. Make appends each new record's key to order_, and Update walks that list,
 * handing the less simple cases to the player. End only marks a record dead and queues it; the
 * slot is released by Collect, which runs when the outermost Busy goes away. So whatever walks
 * records while callbacks may run must hold a Busy. A per-world registry links the serial stored
 * in a tween handle back to its manager.
 */
#include "tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/WorldService.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "tween/TweenWorldBinding.h"

namespace tween {
namespace {

using detail::Cold;
using detail::Hot;
using detail::Kind;
using detail::Phase;

// The comparison is false for NaN as well as for negatives, so both become 0.
float NonNegative(float seconds) {
    return seconds > 0 ? seconds : 0.0f;
}

}  // namespace

// The current world's managers: the one chosen with SetCurrent, and every
// live one by serial, so a handle can tell whether its manager is gone. A
// manager outliving its world is told so and stops reaching the registry.
class TweenManagerRegistry {
public:
    ~TweenManagerRegistry() {
        for (TweenManager* m : live) m->registry_ = nullptr;
    }
    void Remove(TweenManager* manager) {
        live.erase(std::remove(live.begin(), live.end(), manager), live.end());
        // Without this, Current would go on returning a destroyed manager; with it, Current falls
        // back to the world's own.
        if (chosen == manager) chosen = nullptr;
    }
    TweenManager* chosen = nullptr;
    std::vector<TweenManager*> live;
    uint32_t nextSerial = 1;
};

TweenManager::TweenManager() {
    // A manager made with no world still runs its tweens; its handles just
    // never resolve.
    registry_ = engine::CurrentService<TweenManagerRegistry>("Tween");
    if (registry_) {
        serial_ = registry_->nextSerial++;
        registry_->live.push_back(this);
    }
    SetRandomSource(nullptr);
}

// Any empty function selects the engine generator, so random_ holds something callable from
// construction on.
void TweenManager::SetRandomSource(RandomSource random) {
    if (random) {
        random_ = std::move(random);
    } else {
        random_ = [](float min, float max) { return engine::Random::Range(min, max); };
    }
}

TweenManager::~TweenManager() {
    if (registry_) registry_->Remove(this);
}

TweenManager* TweenManager::Current() {
    engine::World* world = engine::World::Current();
    if (!world) {
        engine::ReportNoWorld("Tween");
        return nullptr;
    }
    if (auto* registry = world->GetService<TweenManagerRegistry>(); registry && registry->chosen)
        return registry->chosen;
    return &TweenWorldBinding::Install(*world).manager();
}

void TweenManager::SetCurrent(TweenManager* manager) {
    if (auto* registry = engine::CurrentService<TweenManagerRegistry>("Tween"))
        registry->chosen = manager;
}

// Serial 0 is shared by managers made with no world, which are in no registry, so it is turned
// away before the search.
TweenManager* TweenManager::FromSerial(uint32_t serial) {
    engine::World* world = engine::World::Current();
    auto* registry = world ? world->GetService<TweenManagerRegistry>() : nullptr;
    if (!registry || serial == 0) return nullptr;
    for (TweenManager* m : registry->live)
        if (m->serial_ == serial) return m;
    return nullptr;
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    if (updating_) {
        engine::Debug::LogError("Tween: Update called from inside a tween callback is ignored");
        return;
    }
    // Written as a negated comparison so that a NaN delta also becomes 0 and cannot spread into
    // elapsed times.
    if (!(scaledDt > 0)) scaledDt = 0;
    if (!(unscaledDt > 0)) unscaledDt = 0;
    // Held for the whole walk: Collect may compact order_, which would shift entries under k, and
    // it would free records still in use here.
    Busy busy(*this);
    updating_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{updating_};
    const engine::ObjectTable* objects = engine::ObjectTable::Current();
    // Callbacks may append to order_ during the walk. The count taken here leaves those entries
    // for the next update.
    const size_t count = order_.size();
    // One guard around the whole walk rather than one per tween. Callbacks
    // and the slower cases guard themselves, so what lands here is a setter
    // of the inline case: logged, its tween's update callback still runs,
    // and the walk goes on after it.
    size_t k = 0;
    while (k < count) {
        bool inSetter = false;
        try {
            for (; k < count; ++k) {
                // Copied rather than referenced, because a callback that makes a tween can
                // reallocate order_.
                const detail::Key key = order_[k];
                Hot& hot = pool_.HotAt(key.index);
                if (hot.generation != key.generation) continue;  // released since
                if (hot.parent != 0) continue;                   // its sequence moves it
                Phase phase = hot.phase;
                if (phase == Phase::Dead || phase == Phase::Free) continue;
                // Tested before the finished and paused checks, so tweens resting in those states
                // also end once their target is gone. With no object table every tween that has a
                // target ends.
                if (hot.hasTarget && (!objects || !objects->Resolve(hot.target))) {
                    End(key.index, EndHow::Quiet);
                    continue;
                }
                if (phase == Phase::Finished || hot.paused) continue;
                const float dt = hot.unscaled ? unscaledDt : scaledDt;
                // MoveWithinLoop calls the setter without a guard of its own. The flag tells the
                // handlers below whether the exception came from there, in which case the update
                // callback is still owed.
                inSetter = true;
                const bool moved = detail::TweenPlayer::MoveWithinLoop(hot, dt);
                inSetter = false;
                // When the quick move declines, Step gets the whole dt and deals with delays, loop
                // ends and the other kinds.
                if (!moved) {
                    player_.Step(key.index, dt);
                } else if (hot.hasOnUpdate) {
                    player_.AfterUpdate(key.index);
                }
            }
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
            if (inSetter) player_.AfterUpdate(order_[k].index);
            // The exception left k on the tween that threw; without this step the outer loop would
            // run the same tween again.
            ++k;
        } catch (...) {
            engine::Debug::LogException("Tween setter threw a non-standard exception");
            if (inSetter) player_.AfterUpdate(order_[k].index);
            ++k;
        }
    }
}

// Slots are reused, so an index says nothing about age. The serial given here is what lookups sort
// by to recover creation order.
Tween TweenManager::Make(Kind kind) {
    uint32_t index = pool_.Acquire();
    order_.push_back(pool_.KeyOf(index));
    pool_.ColdAt(index).serial = nextSerial_++;
    Hot& hot = pool_.HotAt(index);
    hot.kind = kind;
    // RenderAt eases every kind, sequences included, so any other default would warp the time of a
    // sequence's members. Values and rotations keep the record's own default ease.
    if (kind != Kind::Value && kind != Kind::Rotation) hot.ease = Ease::Linear;
    return HandleOf(index);
}

// The generation ties the handle to this use of the slot, so a handle kept past the record's
// release does not match the slot's next tenant.
Tween TweenManager::HandleOf(uint32_t index) const {
    return Tween(serial_, index, pool_.HotAt(index).generation);
}

Tween TweenManager::MakeValue(int dims, std::function<void(float*)> getter,
                              std::function<void(const float*)> setter, const float* end,
                              float duration) {
    Tween tween = Make(Kind::Value);
    Hot& hot = pool_.HotAt(tween.Slot());
    // Rendering works in arrays of four floats, so dims is held to 1 through 4: a request for 6
    // moves 4. The caller's end must hold at least the clamped number of floats.
    hot.dims = static_cast<uint8_t>(std::clamp(dims, 1, 4));
    for (int i = 0; i < hot.dims; ++i) pool_.ColdAt(tween.Slot()).value[i] = end[i];
    hot.duration = NonNegative(duration);
    hot.setter = std::move(setter);
    pool_.ColdAt(tween.Slot()).getter = std::move(getter);
    return tween;
}

Tween TweenManager::MakeRotation(std::function<void(float*)> getter,
                                 std::function<void(const float*)> setter, const float* end,
                                 float duration) {
    // Built as a four-float value and then relabelled, which keeps the default ease of values
    // instead of the Linear that Make gives other kinds.
    Tween tween = MakeValue(4, std::move(getter), std::move(setter), end, duration);
    pool_.HotAt(tween.Slot()).kind = Kind::Rotation;
    return tween;
}

Tween TweenManager::MakeShake(std::function<void(float*)> getter,
                              std::function<void(const float*)> setter,
                              std::vector<float> waypoints, float duration) {
    Tween tween = Make(Kind::Shake);
    Hot& hot = pool_.HotAt(tween.Slot());
    hot.dims = 3;
    hot.duration = NonNegative(duration);
    hot.setter = std::move(setter);
    // Drops an incomplete trailing point: 8 floats become 6, which is two points. Rendering relies
    // on whole groups of three.
    waypoints.resize(waypoints.size() / 3 * 3);
    Cold& cold = pool_.ColdAt(tween.Slot());
    cold.getter = std::move(getter);
    cold.shake = std::move(waypoints);
    return tween;
}

Tween TweenManager::MakeSequence() {
    return Make(Kind::Sequence);
}

// Only a delay is set, since a call has nothing to render. When the delay has run out, the
// player's Finish runs the action.
Tween TweenManager::MakeDelayedCall(float delay, std::function<void()> callback,
                                    bool ignoreTimeScale) {
    Tween tween = Make(Kind::Call);
    Hot& hot = pool_.HotAt(tween.Slot());
    hot.delay = NonNegative(delay);
    hot.unscaled = ignoreTimeScale;
    pool_.ColdAt(tween.Slot()).action = std::move(callback);
    return tween;
}

// The function usually lives inside a tween's record. Busy keeps that record from being released
// while its own callback runs, even if the callback kills the tween.
void TweenManager::Invoke(const std::function<void()>& fn) {
    if (!fn) return;
    Busy busy(*this);
    try {
        fn();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    } catch (...) {
        engine::Debug::LogException("Tween callback threw a non-standard exception");
    }
}

void TweenManager::End(uint32_t index, EndHow how) {
    Hot& hot = pool_.HotAt(index);
    if (hot.phase == Phase::Dead || hot.phase == Phase::Free) return;
    Busy busy(*this);
    // Marked dead before any callback or member is touched, so a nested End for the same record
    // returns at once and dead_ receives each index a single time.
    hot.phase = Phase::Dead;
    dead_.push_back(index);
    if (hot.kind == Kind::Sequence) {
        // Members end with their sequence; their own kill callbacks stay
        // silent, the sequence's speaks for the whole.
        for (const detail::Step& step : pool_.ColdAt(index).steps)
            if (step.child.generation != 0 && pool_.IsLive(step.child))
                End(step.child.index, EndHow::Quiet);
    }
    // Runs last, when the record and its members are already dead, so the callback sees the whole
    // tween as ended.
    if (how == EndHow::Killed) Invoke(pool_.ColdAt(index).onKill);
}

void TweenManager::Collect() {
    if (dead_.empty()) return;
    // Release may be re-entered by nothing: no callback runs here.
    for (uint32_t index : dead_) {
        // Must come before Release: the record's target and id are needed to find its entries in
        // the lookup tables.
        Unindex(index);
        pool_.Release(index);
    }
    staleInOrder_ += dead_.size();
    dead_.clear();
    // Compacts only with at least 64 stale entries that make up half the list or more. With 100
    // stale, a list of 150 is compacted and a list of 300 is left alone, which spreads the cost
    // over many endings.
    if (staleInOrder_ < 64 || staleInOrder_ * 2 < order_.size()) return;
    std::erase_if(order_, [this](detail::Key key) { return !pool_.IsLive(key); });
    staleInOrder_ = 0;
}

namespace {
// Packs both halves of the handle into one number, so a reused object index with a new generation
// gets its own key. Index 2 with generation 5 gives 2 * 2^32 + 5 = 8589934597.
uint64_t TargetKey(engine::Handle target) {
    return (uint64_t{target.index} << 32) | target.generation;
}
// Fills the gap with the last element instead of shifting: dropping 4 from 4, 7, 9 leaves 9, 7.
// List order is therefore meaningless, and readers that need creation order must sort.
void Drop(std::vector<uint32_t>& list, uint32_t index) {
    auto at = std::find(list.begin(), list.end(), index);
    if (at == list.end()) return;
    *at = list.back();
    list.pop_back();
}
}  // namespace

// The old entry is looked up by the old target, so it has to go before the field is overwritten. A
// null handle only removes. Setting the record's target without this method would leave the table
// wrong.
void TweenManager::SetTargetOf(uint32_t index, engine::Handle target) {
    Hot& hot = pool_.HotAt(index);
    if (hot.hasTarget) {
        auto it = byTarget_.find(TargetKey(hot.target));
        if (it != byTarget_.end()) {
            Drop(it->second, index);
            // Empty lists are erased so that the table does not keep an entry for every object
            // that ever had a tween.
            if (it->second.empty()) byTarget_.erase(it);
        }
    }
    hot.target = target;
    hot.hasTarget = !(target == engine::Handle{});
    if (hot.hasTarget) byTarget_[TargetKey(target)].push_back(index);
}

// Lists are keyed by hash alone, so two different ids can share one. Whoever reads a list must
// confirm each entry with MatchesId.
void TweenManager::SetIdOf(uint32_t index, const TweenId& id) {
    Cold& cold = pool_.ColdAt(index);
    if (!cold.id.IsNone()) {
        auto it = byId_.find(cold.id.Hash());
        if (it != byId_.end()) {
            Drop(it->second, index);
            if (it->second.empty()) byId_.erase(it);
        }
    }
    cold.id = id;
    if (!id.IsNone()) byId_[id.Hash()].push_back(index);
}

void TweenManager::Unindex(uint32_t index) {
    SetTargetOf(index, engine::Handle{});
    SetIdOf(index, TweenId());
}

// Sorts a copy by serial, because Drop reorders lists and a low slot may hold a younger tween than
// a high one. A null list gives an empty result.
std::vector<uint32_t> TweenManager::InCreationOrder(const std::vector<uint32_t>* list) const {
    std::vector<uint32_t> out;
    if (!list) return out;
    out = *list;
    std::sort(out.begin(), out.end(), [this](uint32_t a, uint32_t b) {
        return pool_.ColdAt(a).serial < pool_.ColdAt(b).serial;
    });
    return out;
}

std::vector<uint32_t> TweenManager::ByTarget(engine::Handle target) const {
    auto it = byTarget_.find(TargetKey(target));
    return InCreationOrder(it == byTarget_.end() ? nullptr : &it->second);
}

std::vector<uint32_t> TweenManager::ById(const TweenId& id) const {
    auto it = byId_.find(id.Hash());
    return InCreationOrder(it == byId_.end() ? nullptr : &it->second);
}

bool TweenManager::CompleteNow(uint32_t index) {
    Busy busy(*this);
    return player_.CompleteNow(index);
}

// A finished tween that was not killed still counts as live here; callers that want only
// unfinished ones test the phase themselves.
bool TweenManager::TopLevelLive(uint32_t index) const {
    const Hot& hot = pool_.HotAt(index);
    return hot.parent == 0 && hot.phase != Phase::Dead && hot.phase != Phase::Free;
}

// The none id matches nothing, not even a record that has no id either.
bool TweenManager::MatchesId(uint32_t index, const TweenId& id) const {
    return !id.IsNone() && pool_.ColdAt(index).id == id;
}

// Busy keeps slots from being released and reused during the walk, so indexes gathered beforehand
// stay meaningful. The count is fixed at the start, so tweens made by kill callbacks survive.
template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete, bool includeMembers,
                            const std::vector<uint32_t>* indexes) {
    Busy busy(*this);
    int ended = 0;
    const size_t count = indexes ? indexes->size() : order_.size();
    for (size_t k = 0; k < count; ++k) {
        uint32_t index;
        if (indexes) {
            index = (*indexes)[k];
        } else {
            index = order_[k].index;
            if (pool_.HotAt(index).generation != order_[k].generation) continue;
        }
        Hot& hot = pool_.HotAt(index);
        // Callbacks of earlier kills, or the end of a sequence, may already have ended this
        // record. Such records are not counted again, so a sequence and the members that fell with
        // it can count as one.
        if (hot.phase == Phase::Dead || hot.phase == Phase::Free) continue;
        if (hot.parent != 0 && !includeMembers) continue;
        // Asked at the moment of the kill, since an earlier callback may have changed this tween's
        // target or id.
        if (!pred(index)) continue;
        // Members are never completed by themselves; they are simply ended. Completing may already
        // end an auto-killed tween, and the next line ends whatever remains, such as an endless
        // one.
        if (complete && hot.parent == 0) player_.CompleteNow(index);
        if (hot.phase != Phase::Dead && hot.phase != Phase::Free) End(index, EndHow::Killed);
        ++ended;
    }
    return ended;
}

int TweenManager::Kill(engine::Handle target, bool complete) {
    if (target == engine::Handle{}) return 0;
    const std::vector<uint32_t> found = ByTarget(target);
    if (found.empty()) return 0;
    return KillWhere(
        [&](uint32_t i) {
            const Hot& hot = pool_.HotAt(i);
            return hot.hasTarget && hot.target == target;
        },
        complete, true, &found);
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    const std::vector<uint32_t> found = ById(id);
    if (found.empty()) return 0;
    return KillWhere([&](uint32_t i) { return MatchesId(i, id); }, complete, true, &found);
}

// Members are skipped because ending their sequence ends them, so the result counts top-level
// tweens.
int TweenManager::KillAll(bool complete) {
    return KillWhere([](uint32_t) { return true; }, complete, false);
}

int TweenManager::Complete(engine::Handle target) {
    if (target == engine::Handle{}) return 0;
    const std::vector<uint32_t> found = ByTarget(target);
    if (found.empty()) return 0;
    Busy busy(*this);
    int done = 0;
    // Each condition is tested again per tween because completion callbacks can kill or retarget
    // later ones. Finished tweens must be left out here: the player's CompleteNow returns true for
    // them and would inflate the count.
    for (uint32_t index : found) {
        const Hot& hot = pool_.HotAt(index);
        if (TopLevelLive(index) && hot.hasTarget && hot.target == target &&
            hot.phase != Phase::Finished && player_.CompleteNow(index))
            ++done;
    }
    return done;
}

int TweenManager::Complete(const TweenId& id) {
    const std::vector<uint32_t> found = ById(id);
    if (found.empty()) return 0;
    Busy busy(*this);
    int done = 0;
    for (uint32_t index : found) {
        if (TopLevelLive(index) && MatchesId(index, id) &&
            pool_.HotAt(index).phase != Phase::Finished && player_.CompleteNow(index))
            ++done;
    }
    return done;
}

// Walks the table's list directly, without copying or sorting, which works because no callback
// runs here. Sequence members count, while a tween that finished but was not killed does not.
bool TweenManager::IsTweening(engine::Handle target) const {
    if (target == engine::Handle{}) return false;
    auto it = byTarget_.find(TargetKey(target));
    if (it == byTarget_.end()) return false;
    for (uint32_t index : it->second) {
        const Hot& hot = pool_.HotAt(index);
        if (hot.hasTarget && hot.target == target && pool_.IsLive(pool_.KeyOf(index)) &&
            hot.phase != Phase::Finished)
            return true;
    }
    return false;
}

bool TweenManager::IsTweeningId(const TweenId& id) const {
    auto it = byId_.find(id.Hash());
    if (it == byId_.end()) return false;
    for (uint32_t index : it->second) {
        if (MatchesId(index, id) && pool_.IsLive(pool_.KeyOf(index)) &&
            pool_.HotAt(index).phase != Phase::Finished)
            return true;
    }
    return false;
}

// Unlike IsTweeningId, there is no test for the finished phase. The id is compared again because
// the list may hold other ids with the same hash.
std::vector<Tween> TweenManager::TweensById(const TweenId& id) const {
    std::vector<Tween> found;
    for (uint32_t index : ById(id))
        if (MatchesId(index, id) && pool_.IsLive(pool_.KeyOf(index)))
            found.push_back(HandleOf(index));
    return found;
}

std::vector<Tween> TweenManager::TweensByTarget(engine::Handle target) const {
    std::vector<Tween> found;
    if (target == engine::Handle{}) return found;
    for (uint32_t index : ByTarget(target)) {
        const Hot& hot = pool_.HotAt(index);
        if (hot.hasTarget && hot.target == target && pool_.IsLive(pool_.KeyOf(index)))
            found.push_back(HandleOf(index));
    }
    return found;
}

// Walks the whole order list, stale entries included, so the cost follows the list's length and
// not the result.
int TweenManager::ActiveCount() const {
    int count = 0;
    for (detail::Key key : order_)
        if (pool_.IsLive(key)) ++count;
    return count;
}

int TweenManager::Clear() {
    Busy busy(*this);
    int ended = 0;
    const size_t count = order_.size();
    for (size_t k = 0; k < count; ++k) {
        const uint32_t index = order_[k].index;
        if (pool_.HotAt(index).generation != order_[k].generation) continue;
        // Members are not asked about separately: they stay or go with their sequence, whose own
        // target decides.
        if (!TopLevelLive(index)) continue;
        const Hot& hot = pool_.HotAt(index);
        bool kept = hot.hasTarget && keepAcrossLoads_ && keepAcrossLoads_(hot.target);
        if (kept) continue;
        End(index, EndHow::Quiet);
        ++ended;
    }
    return ended;
}

}  // namespace tween
