/*
 * Runs one world: it owns the game objects, drives the frame and takes everything down in order.
 * Building a world makes it the current one and binds the static Time, Random and ObjectTable
 * facades to its state; destroying it hands them to the world before it, or to none. Frame fixes
 * the order in which life-cycle steps, frame hooks and delayed invokes run. Objects and components
 * sit in slot lists where a removal leaves a null hole, so walks must skip nulls until
 * CompactObjects closes the gaps at the end of a frame. Queries filter those lists, or the index
 * kept beside them, by activity and by the hidden root.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/SafeCall.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldStatics.h"
#include "engine/log/Debug.h"
#include "engine/log/LogSinks.h"
#include "engine/random/Random.h"

namespace engine {

namespace {
// Live worlds in order of making; the last is current. Only the app's one
// world and a test's worlds live here, so the walks below stay tiny.
std::vector<World*> liveWorlds;
// Teardown hooks that keep making objects are cut off after this many passes.
constexpr int kMaxTeardownRounds = 8;
}  // namespace

World* World::Current() {
    return liveWorlds.empty() ? nullptr : liveWorlds.back();
}

// The facades hold one binding for the whole process, so this has to follow each change of the
// last entry in `liveWorlds`.
void World::BindFacades() {
    Time::Bind(&time_);
    Random::Bind(&random_);
    ObjectTable::Bind(&objectTable_);
}

World::World(WorldSettings settings) : settings_(std::move(settings)) {
    // A manual clock wins over an ordinary one; with neither set, the world makes and owns a real
    // clock.
    const Clock* clock = settings_.manualClock ? settings_.manualClock : settings_.clock;
    if (!clock) {
        ownClock_ = std::make_unique<RealClock>();
        clock = ownClock_.get();
    }
    // Made current and bound first, so that static calls during the rest of construction, such as
    // Time::Reset, reach this world's state.
    liveWorlds.push_back(this);
    BindFacades();
    Time::Reset(clock);
    // Zero stands for "no seed given" and draws one from the system, so a repeatable run needs a
    // nonzero seed.
    random_.Seed(settings_.randomSeed ? settings_.randomSeed : Random::SystemSeed());
    // The log's sinks are the first service, so they outlive every other.
    AddService(std::make_unique<LogSinks>());
    // The lambda captures nothing and asks for the current world on each call, so it outlives this
    // world and follows whichever one is current.
    logrouting::SetSinkSource([]() -> LogSinks* {
        World* world = World::Current();
        return world ? world->GetService<LogSinks>() : nullptr;
    });
    RegisterEngineCoreTypes(types_);
    WorldStatics::RunResets();
    persistentScene_ = nextSceneHandle_++;
    scenes_.push_back({persistentScene_, "DontDestroyOnLoad", -1});
    activeScene_ = CreateScene("Untitled").handle();
}

World::~World() {
    // A world that ends out of turn is current for its own teardown, so its
    // hooks and handles see its own objects, clocks and services.
    std::erase(liveWorlds, this);
    liveWorlds.push_back(this);
    BindFacades();
    tearingDown_ = true;
    // Destroying an object can run hooks that make new ones, so the roots are collected afresh
    // each round until none are left or the limit is reached.
    for (int round = 0; round < kMaxTeardownRounds && gameObjectCount() > 0; ++round) {
        // Refs, not raw pointers: destroying one root may also destroy another in this list, which
        // then reads as null and is skipped.
        std::vector<Ref<GameObject>> roots;
        for (const auto& go : objects_) {
            if (go && !go->parent()) roots.emplace_back(go.get());
        }
        for (const Ref<GameObject>& root : roots) {
            if (GameObject* go = root.Get()) lifeCycle_.DestroyGameObjectNow(*go);
        }
    }
    // Reached only when the rounds ran out. Emptying `components_` before the objects go means an
    // Unlink during their destruction finds its slot out of range and leaves the list alone.
    if (gameObjectCount() > 0) {
        Debug::LogWarning("World teardown: objects made during teardown were freed without hooks.");
        // Transforms unlink both ways as they go, so any order is safe.
        components_.clear();
        while (!objects_.empty()) objects_.pop_back();
    }
    // Hooks and listeners go before the services, so whatever their closures hold is released
    // while the services still exist.
    for (auto& phase : hooks_) phase.clear();
    stopListeners_.clear();
    // A service's destructor may still reach the services below it.
    while (!services_.empty()) {
        // Services go in reverse order of adding. Each is taken off the list before it is
        // destroyed, so its destructor finds only the earlier ones there.
        Service last = std::move(services_.back());
        services_.pop_back();
        last.instance.reset();
    }
    std::erase(liveWorlds, this);
    // Without this the facades would keep pointing into the members of the world being destroyed.
    if (World* next = Current()) {
        next->BindFacades();
    } else {
        Time::Bind(nullptr);
        Random::Bind(nullptr);
        ObjectTable::Bind(nullptr);
    }
}

// --- frame ---------------------------------------------------------------

void World::Frame() {
    Time::BeginFrame();
    RunHooks(FramePhase::BeginFrame);
    // Runs zero or more times per frame, as Time decides. The hook phases inside repeat with each
    // step, so per-frame work belongs in a phase outside this loop.
    while (Time::TakeFixedStep()) {
        lifeCycle_.RunFixedUpdate();
        RunHooks(FramePhase::AfterFixedUpdate);
        RunHooks(FramePhase::FixedStep);
        RunHooks(FramePhase::AfterFixedStep);
    }
    Time::EndFixedSteps();
    // Comes after the fixed steps and before Update, so a start still pending at this point runs
    // ahead of this frame's Update.
    lifeCycle_.RunPendingStarts();
    lifeCycle_.RunUpdate();
    RunHooks(FramePhase::AfterUpdate);
    // Delayed invokes name their method by string, hence the type table passed along.
    invokes_.Run(Time::time(), types_);
    RunHooks(FramePhase::Tween);
    lifeCycle_.RunLateUpdate();
    RunHooks(FramePhase::Presentation);
    RunHooks(FramePhase::EndOfFrame);
    // Destruction waits until the EndOfFrame hooks are done, so an object marked earlier in the
    // frame is still there for the phases above.
    lifeCycle_.RunDeferredDestroys();
    RunHooks(FramePhase::AfterDestroy);
    // Last on purpose: it moves slots and rewrites indices, which must not happen while a phase is
    // walking the lists.
    CompactObjects();
}

void World::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// The clock moves before each frame, not once for the whole call: Step(0.5, 3) runs three frames
// that each see 0.5, 1.5 in all.
void World::Step(float dt, int frames) {
    if (!settings_.manualClock) {
        Debug::LogError("World::Step needs a manual clock in the world settings.");
        return;
    }
    for (int i = 0; i < frames; ++i) {
        settings_.manualClock->Advance(dt);
        Frame();
    }
}

World::HookId World::AddFrameHook(FramePhase phase, std::function<void()> fn, int order) {
    auto& list = hooks_[static_cast<int>(phase)];
    HookId id = nextHookId_++;
    // Keep the list sorted by order; appending keeps equal orders in the
    // order they were added, and a pass in progress stops at its start size.
    auto at = std::upper_bound(list.begin(), list.end(), order,
                               [](int o, const Hook& h) { return o < h.order; });
    // Inserting in the middle would shift entries under a running pass, so the hook goes to the
    // back and RunHooks sorts later. Outside a pass, with orders 0, 10, 10 in the list, a new 5
    // lands at index 1 and a new 10 at the end.
    if (hookDepth_ > 0) {
        at = list.end();
        hooksChanged_ = true;
    }
    list.insert(at, Hook{id, order, std::move(fn)});
    return id;
}

void World::RemoveFrameHook(HookId id) {
    for (auto& list : hooks_) {
        for (Hook& h : list) {
            if (h.id == id) {
                // An id of 0 marks the hook as removed, so a pass that has not reached it yet
                // skips it.
                h.id = 0;  // swept once no pass runs: the hook may be running now
                hooksChanged_ = true;
                return;
            }
        }
    }
}

void World::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    if (list.empty()) return;
    // Counts nested passes, as a hook may itself set off another pass. Only the outermost one may
    // erase or sort, because the inner ones return into loops that still index these lists.
    ++hookDepth_;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (list[i].id == 0) continue;
        // Hooks added meanwhile may reallocate the list; call through a
        // reference taken fresh each time.
        SafeCall([&] { list[i].fn(); });
    }
    if (--hookDepth_ == 0 && hooksChanged_) {
        hooksChanged_ = false;
        // Covers every phase, since a hook may have added to or removed from a list other than the
        // one just run.
        for (auto& l : hooks_) {
            std::erase_if(l, [](const Hook& h) { return h.id == 0; });
            // Hooks added during a pass went to the back; restore order.
            std::stable_sort(l.begin(), l.end(),
                             [](const Hook& a, const Hook& b) { return a.order < b.order; });
        }
    }
}

World::HookId World::AddBehaviourStoppedListener(std::function<void(Behaviour&, StopReason)> fn) {
    HookId id = nextHookId_++;
    stopListeners_.emplace_back(id, std::move(fn));
    return id;
}

void World::RemoveBehaviourStoppedListener(HookId id) {
    for (auto& [listenerId, fn] : stopListeners_) {
        // Only marked here; the entry is erased at the end of a later NotifyStopped, so a listener
        // can remove itself while it is being called.
        if (listenerId == id) listenerId = 0;
    }
}

void World::NotifyStopped(Behaviour& behaviour, StopReason reason) {
    if (stopListeners_.empty()) return;
    // Taken before the first call because a listener may destroy the behaviour. Once the handle no
    // longer resolves, the loop stops rather than pass on a dead reference.
    Handle h = behaviour.GetHandle();
    // Fixed at the start, so a listener added by another one first hears of the next stop.
    const size_t count = stopListeners_.size();
    for (size_t i = 0; i < count; ++i) {
        if (stopListeners_[i].first == 0) continue;
        if (!ObjectTable::Lookup(h)) break;
        SafeCall([&] { stopListeners_[i].second(behaviour, reason); });
    }
    std::erase_if(stopListeners_, [](const auto& l) { return l.first == 0; });
}

template <class F>
void World::ForEachLiveBehaviour(F&& fn) {
    // Works on a snapshot, as the callbacks may add, stop or destroy behaviours and so change
    // `components_`. Each entry is checked again just before its call, and behaviours created
    // meanwhile are left out.
    std::vector<Ref<Behaviour>> live;
    for (Component* c : components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c); b && b->IsLive()) live.emplace_back(b);
    }
    for (const Ref<Behaviour>& ref : live) {
        if (Behaviour* b = ref.Get(); b && b->IsLive()) SafeCall([&] { fn(*b); });
    }
}

void World::RaiseApplicationPause(bool paused) {
    ForEachLiveBehaviour([&](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::RaiseApplicationFocus(bool focused) {
    ForEachLiveBehaviour([&](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void World::RaiseApplicationQuit() {
    ForEachLiveBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
}

// --- objects ---------------------------------------------------------------

GameObject* World::CreateGameObject(std::string name, const ComponentTraits& transformType,
                                    Scene scene, bool activeSelf) {
    // Checked before anything is allocated or listed, so a refusal leaves the world unchanged.
    if (!transformType.isTransform || !transformType.make) {
        Debug::LogError("GameObject '" + name + "' needs a Transform type to be made with.");
        return nullptr;
    }
    if (!IsSceneLoaded(scene)) {
        // Handle 0 means that no scene was asked for and falls back silently; any other handle
        // that is not loaded is reported first.
        if (scene.handle() != 0) {
            Debug::LogError("GameObject '" + name +
                            "': its scene is not loaded; it goes to the active scene.");
        }
        scene = ActiveScene();
    }
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = owned.get();
    go->SetName(std::move(name));
    go->world_ = this;
    go->scene_ = scene.handle();
    go->activeSelf_ = activeSelf;
    // A new object has no parent yet, so its state in the hierarchy equals its own.
    go->activeInHierarchy_ = activeSelf;
    // Read before the push, so it is the slot the object is about to fill. Release relies on
    // `objects_[worldIndex_]` being this object.
    go->worldIndex_ = static_cast<uint32_t>(objects_.size());
    objects_.push_back(std::move(owned));
    index_.AddObject(*go);
    // The transform is attached last, when the object already has its world and scene and can be
    // found in the list and the index.
    lifeCycle_.Attach(*go, std::unique_ptr<Component>(transformType.make()), transformType);
    return go;
}

void World::Link(Component& component) {
    component.worldIndex_ = static_cast<uint32_t>(components_.size());
    components_.push_back(&component);
    index_.AddComponent(component);
}

void World::Unlink(Component& component) {
    size_t at = component.worldIndex_;
    if (at < components_.size() && components_[at] == &component) {
        // The slot is nulled, not erased, which keeps the `worldIndex_` of the other components
        // right and doesn't shift a walk in progress.
        components_[at] = nullptr;
        ++componentHoles_;
    }
    index_.RemoveComponent(component);
}

void World::Release(GameObject& go) {
    size_t at = go.worldIndex_;
    // Must precede the reset below, which destroys the object; `go` is dangling once this method
    // returns.
    index_.RemoveObject(go);
    if (at < objects_.size() && objects_[at].get() == &go) {
        ++objectHoles_;
        objects_[at].reset();
    }
}

void World::CompactObjects() {
    // Both conditions must hold, so small lists are left alone and big ones are not rewritten for
    // a few holes: 200 slots with 101 holes are compacted, 200 with 70 or 100 with 60 are not.
    if (objectHoles_ > 64 && objectHoles_ > objects_.size() / 2) {
        size_t out = 0;
        for (auto& go : objects_) {
            if (!go) continue;
            // Set before the move, which leaves `go` empty. Where no hole came before, the move
            // below is onto the same slot, and unique_ptr keeps its object in that case.
            go->worldIndex_ = static_cast<uint32_t>(out);
            objects_[out++] = std::move(go);
        }
        objects_.resize(out);
        objectHoles_ = 0;
    }
    if (componentHoles_ > 64 && componentHoles_ > components_.size() / 2) {
        size_t out = 0;
        for (Component* c : components_) {
            if (!c) continue;
            c->worldIndex_ = static_cast<uint32_t>(out);
            components_[out++] = c;
        }
        components_.resize(out);
        componentHoles_ = 0;
    }
}

namespace {
// Objects below the hidden root are never active in the hierarchy (the
// root is kept inactive), so only inactive queries need the walk up.
bool UnderRoot(const GameObject* go, const GameObject* root) {
    // Starts at the object's own transform, so the root counts as being under itself and is left
    // out of queries too.
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}
}  // namespace

std::vector<GameObject*> World::GameObjects(bool includeInactive) const {
    std::vector<GameObject*> out;
    const GameObject* hidden = hiddenRoot_.Get();
    for (const auto& go : objects_) {
        if (!go) continue;
        // Active objects pass without the walk up the parents. While no hidden root exists,
        // `hidden` is null and a query with `includeInactive` takes every object.
        if (go->activeInHierarchy_ || (includeInactive && !(hidden && UnderRoot(go.get(), hidden))))
            out.push_back(go.get());
    }
    return out;
}

std::vector<Component*> World::Components(bool includeInactive) const {
    std::vector<Component*> out;
    const GameObject* hidden = hiddenRoot_.Get();
    for (Component* c : components_) {
        if (!c) continue;
        GameObject* go = c->gameObject();
        if (go->activeInHierarchy_ || (includeInactive && !(hidden && UnderRoot(go, hidden))))
            out.push_back(c);
    }
    return out;
}

// Appends to `out` and leaves what was there alone. New matches are filtered in place: with
// `first` at 2 and candidates in slots 2 to 5, of which 3 and 5 pass, these move to 2 and 3 and
// the size becomes 4.
void World::ComponentsMatching(std::type_index query, ObjectIndex::MatchFn matches,
                               bool includeInactive, bool firstOnly, std::vector<Component*>& out) {
    const size_t first = out.size();
    index_.ComponentsMatching(query, matches, out);
    const GameObject* hidden = hiddenRoot_.Get();
    size_t kept = first;
    for (size_t i = first; i < out.size(); ++i) {
        GameObject* go = out[i]->gameObject();
        if (go->activeInHierarchy_ || (includeInactive && !(hidden && UnderRoot(go, hidden)))) {
            out[kept++] = out[i];
            // Leaves the remaining candidates unchecked; the resize below cuts them off.
            if (firstOnly) break;
        }
    }
    out.resize(kept);
}

namespace detail {
// This and the two functions below answer with an empty list when no world is alive.
std::vector<GameObject*> AllGameObjects(bool includeInactive) {
    World* w = World::Current();
    return w ? w->GameObjects(includeInactive) : std::vector<GameObject*>{};
}
std::vector<Component*> AllComponents(bool includeInactive) {
    World* w = World::Current();
    return w ? w->Components(includeInactive) : std::vector<Component*>{};
}
std::vector<Component*> ComponentsMatching(std::type_index query, ObjectIndex::MatchFn matches,
                                           bool includeInactive, bool firstOnly) {
    std::vector<Component*> out;
    if (World* w = World::Current())
        w->ComponentsMatching(query, matches, includeInactive, firstOnly, out);
    return out;
}
}  // namespace detail

}  // namespace engine
