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

TweenManager* g_current = nullptr;
uint32_t g_nextSerial = 1;
// Managers alive now, so that a handle can tell whether its manager is gone.
std::vector<TweenManager*>& Live() {
    static std::vector<TweenManager*> live;
    return live;
}

float NonNegative(float seconds) {
    return seconds > 0 ? seconds : 0.0f;
}

}  // namespace

TweenManager::TweenManager() : serial_(g_nextSerial++) {
    Live().push_back(this);
    SetRandomSource(nullptr);
}

void TweenManager::SetRandomSource(RandomSource random) {
    if (random) {
        random_ = std::move(random);
    } else {
        random_ = [](float min, float max) { return engine::Random::Range(min, max); };
    }
}

TweenManager::~TweenManager() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (g_current == this) g_current = nullptr;
}

TweenManager* TweenManager::Current() {
    if (g_current) return g_current;
    if (engine::World* world = engine::World::Current())
        return &TweenWorldBinding::Install(*world).manager();
    engine::ReportNoWorld("Tween");
    return nullptr;
}

void TweenManager::SetCurrent(TweenManager* manager) {
    g_current = manager;
}

TweenManager* TweenManager::FromSerial(uint32_t serial) {
    for (TweenManager* m : Live())
        if (m->serial_ == serial) return m;
    return nullptr;
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    if (updating_) {
        engine::Debug::LogError("Tween: Update called from inside a tween callback is ignored");
        return;
    }
    if (!(scaledDt > 0)) scaledDt = 0;
    if (!(unscaledDt > 0)) unscaledDt = 0;
    Busy busy(*this);
    updating_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{updating_};
    const engine::ObjectTable& objects = engine::ObjectTable::Instance();
    const size_t count = order_.size();
    for (size_t k = 0; k < count; ++k) {
        uint32_t index = order_[k];
        Hot& hot = pool_.HotAt(index);
        if (hot.parent != 0) continue;  // its sequence moves it
        Phase phase = hot.phase;
        if (phase == Phase::Dead || phase == Phase::Free) continue;
        if (hot.hasTarget && !objects.Resolve(hot.target)) {
            End(index, EndHow::Quiet);
            continue;
        }
        if (phase == Phase::Finished || hot.paused) continue;
        player_.Step(index, hot.unscaled ? unscaledDt : scaledDt);
    }
}

Tween TweenManager::Make(Kind kind) {
    uint32_t index = pool_.Acquire();
    order_.push_back(index);
    Hot& hot = pool_.HotAt(index);
    hot.kind = kind;
    if (kind != Kind::Value && kind != Kind::Rotation) hot.ease = Ease::Linear;
    return HandleOf(index);
}

Tween TweenManager::HandleOf(uint32_t index) const {
    return Tween(serial_, index, pool_.HotAt(index).generation);
}

Tween TweenManager::MakeValue(int dims, std::function<void(float*)> getter,
                              std::function<void(const float*)> setter, const float* end,
                              float duration) {
    Tween tween = Make(Kind::Value);
    Hot& hot = pool_.HotAt(tween.Slot());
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
    waypoints.resize(waypoints.size() / 3 * 3);
    Cold& cold = pool_.ColdAt(tween.Slot());
    cold.getter = std::move(getter);
    cold.shake = std::move(waypoints);
    return tween;
}

Tween TweenManager::MakeSequence() {
    return Make(Kind::Sequence);
}

Tween TweenManager::MakeDelayedCall(float delay, std::function<void()> callback,
                                    bool ignoreTimeScale) {
    Tween tween = Make(Kind::Call);
    Hot& hot = pool_.HotAt(tween.Slot());
    hot.delay = NonNegative(delay);
    hot.unscaled = ignoreTimeScale;
    pool_.ColdAt(tween.Slot()).action = std::move(callback);
    return tween;
}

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
    hot.phase = Phase::Dead;
    dead_.push_back(index);
    if (hot.kind == Kind::Sequence) {
        // Members end with their sequence; their own kill callbacks stay
        // silent, the sequence's speaks for the whole.
        for (const detail::Step& step : pool_.ColdAt(index).steps)
            if (step.child.generation != 0 && pool_.IsLive(step.child))
                End(step.child.index, EndHow::Quiet);
    }
    if (how == EndHow::Killed) Invoke(pool_.ColdAt(index).onKill);
}

void TweenManager::Collect() {
    if (dead_.empty()) return;
    // Release may be re-entered by nothing: no callback runs here.
    for (uint32_t index : dead_) pool_.Release(index);
    dead_.clear();
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [this](uint32_t i) { return pool_.HotAt(i).phase == Phase::Free; }),
                 order_.end());
}

bool TweenManager::CompleteNow(uint32_t index) {
    Busy busy(*this);
    return player_.CompleteNow(index);
}

bool TweenManager::TopLevelLive(uint32_t index) const {
    const Hot& hot = pool_.HotAt(index);
    return hot.parent == 0 && hot.phase != Phase::Dead && hot.phase != Phase::Free;
}

bool TweenManager::MatchesId(uint32_t index, const TweenId& id) const {
    return !id.IsNone() && pool_.ColdAt(index).id == id;
}

template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete, bool includeMembers) {
    Busy busy(*this);
    int ended = 0;
    const size_t count = order_.size();
    for (size_t k = 0; k < count; ++k) {
        uint32_t index = order_[k];
        Hot& hot = pool_.HotAt(index);
        if (hot.phase == Phase::Dead || hot.phase == Phase::Free) continue;
        if (hot.parent != 0 && !includeMembers) continue;
        if (!pred(index)) continue;
        if (complete && hot.parent == 0) player_.CompleteNow(index);
        if (hot.phase != Phase::Dead && hot.phase != Phase::Free) End(index, EndHow::Killed);
        ++ended;
    }
    return ended;
}

int TweenManager::Kill(engine::Handle target, bool complete) {
    if (target == engine::Handle{}) return 0;
    return KillWhere(
        [&](uint32_t i) {
            const Hot& hot = pool_.HotAt(i);
            return hot.hasTarget && hot.target == target;
        },
        complete, true);
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    return KillWhere([&](uint32_t i) { return MatchesId(i, id); }, complete, true);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](uint32_t) { return true; }, complete, false);
}

int TweenManager::Complete(engine::Handle target) {
    if (target == engine::Handle{}) return 0;
    Busy busy(*this);
    int done = 0;
    const size_t count = order_.size();
    for (size_t k = 0; k < count; ++k) {
        uint32_t index = order_[k];
        const Hot& hot = pool_.HotAt(index);
        if (TopLevelLive(index) && hot.hasTarget && hot.target == target &&
            hot.phase != Phase::Finished && player_.CompleteNow(index))
            ++done;
    }
    return done;
}

int TweenManager::Complete(const TweenId& id) {
    Busy busy(*this);
    int done = 0;
    const size_t count = order_.size();
    for (size_t k = 0; k < count; ++k) {
        uint32_t index = order_[k];
        if (TopLevelLive(index) && MatchesId(index, id) &&
            pool_.HotAt(index).phase != Phase::Finished && player_.CompleteNow(index))
            ++done;
    }
    return done;
}

bool TweenManager::IsTweening(engine::Handle target) const {
    if (target == engine::Handle{}) return false;
    for (uint32_t index : order_) {
        const Hot& hot = pool_.HotAt(index);
        if (hot.hasTarget && hot.target == target && pool_.IsLive(pool_.KeyOf(index)) &&
            hot.phase != Phase::Finished)
            return true;
    }
    return false;
}

bool TweenManager::IsTweeningId(const TweenId& id) const {
    for (uint32_t index : order_) {
        if (MatchesId(index, id) && pool_.IsLive(pool_.KeyOf(index)) &&
            pool_.HotAt(index).phase != Phase::Finished)
            return true;
    }
    return false;
}

std::vector<Tween> TweenManager::TweensById(const TweenId& id) const {
    std::vector<Tween> found;
    for (uint32_t index : order_)
        if (MatchesId(index, id) && pool_.IsLive(pool_.KeyOf(index)))
            found.push_back(HandleOf(index));
    return found;
}

std::vector<Tween> TweenManager::TweensByTarget(engine::Handle target) const {
    std::vector<Tween> found;
    if (target == engine::Handle{}) return found;
    for (uint32_t index : order_) {
        const Hot& hot = pool_.HotAt(index);
        if (hot.hasTarget && hot.target == target && pool_.IsLive(pool_.KeyOf(index)))
            found.push_back(HandleOf(index));
    }
    return found;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (uint32_t index : order_)
        if (pool_.IsLive(pool_.KeyOf(index))) ++count;
    return count;
}

int TweenManager::Clear() {
    Busy busy(*this);
    int ended = 0;
    const size_t count = order_.size();
    for (size_t k = 0; k < count; ++k) {
        uint32_t index = order_[k];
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
