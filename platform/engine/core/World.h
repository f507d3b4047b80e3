#pragma once
// One run of the engine (one per test): the loaded scenes and their objects,
// the persistent scene, the type registry, the frame loop, and the hooks
// through which other platform libraries (physics, routines, tweens, UI
// events, scene loading) plug into the frame. Destroying the world destroys
// every object it holds; see ~World for what runs then.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/InvokeQueue.h"
#include "engine/core/LifeCycle.h"
#include "engine/core/MovedTransforms.h"
#include "engine/core/ObjectIndex.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/random/Xorshift128.h"
#include "engine/time/Time.h"

namespace engine {

struct WorldSettings {
    // Source of real time; a RealClock of the world's own when null.
    const Clock* clock = nullptr;
    // A manual clock the world advances in Step(); takes precedence over
    // `clock`. Tests use it.
    ManualClock* manualClock = nullptr;
    // The player's data folder (preference store, analytics log).
    std::string dataDir;
    uint32_t randomSeed = 0;
    std::string productName = "parking";
};

// Points of the frame where libraries run their own work, in frame order.
enum class FramePhase {
    BeginFrame,        // after the clocks advanced: input, network pumps
    AfterFixedUpdate,  // in each fixed step: routines waiting for the step
    FixedStep,         // in each fixed step: the physics step
    AfterFixedStep,    // in each fixed step: trigger and collision delivery
    AfterUpdate,       // routines waiting for a frame or time (Invoke follows)
    Tween,             // the tween library
    Presentation,      // cameras, rendering, the window
    EndOfFrame,        // end-of-frame routines, before deferred destroys
    AfterDestroy,      // pending scene switches
    Count
};

// Why a behaviour's routines must end.
enum class StopReason { Deactivated, Destroyed };

class World {
public:
    explicit World(WorldSettings settings = {});
    // Unloads every scene (persistent included): OnDisable and OnDestroy
    // run for live components; objects made by those hooks are destroyed
    // too. Frame hooks never run during teardown. Afterwards every Ref into
    // the world reads as none; then services stop, last added first.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The most recently made world still alive; null when none. A world
    // that ends out of turn hands "current" back to the newest one left.
    static World* Current();
    // The slots behind every Ref into this world.
    const ObjectTable& objectTable() const { return objectTable_; }

    const WorldSettings& settings() const { return settings_; }
    TypeRegistry& types() { return types_; }
    const TypeRegistry& types() const { return types_; }
    LifeCycle& lifeCycle() { return lifeCycle_; }
    InvokeQueue& invokes() { return invokes_; }
    // The watched transforms that moved since their watcher last looked.
    MovedTransforms& movedTransforms() { return movedTransforms_; }

    // --- frame -----------------------------------------------------------
    void Frame();
    void RunFrames(int count);
    // Advances the manual clock by dt and runs a frame, `frames` times.
    // Without a manual clock it logs an error and runs nothing.
    void Step(float dt, int frames = 1);

    using HookId = uint64_t;
    // Hooks of one phase run by `order` (lower first), then by when they
    // were added. Adding or removing hooks from a hook is safe; a hook
    // added during its phase first runs the next time round.
    HookId AddFrameHook(FramePhase phase, std::function<void()> fn, int order = 0);
    void RemoveFrameHook(HookId id);

    // Called when a behaviour's object stops being active in the hierarchy
    // and when a behaviour is destroyed: the routine scheduler ends that
    // owner's routines here. Listeners must be removed before they die.
    HookId AddBehaviourStoppedListener(std::function<void(Behaviour&, StopReason)> fn);
    void RemoveBehaviourStoppedListener(HookId id);

    // Calls the hook on every live behaviour (active and enabled), in
    // creation order.
    void RaiseApplicationPause(bool paused);
    void RaiseApplicationFocus(bool focused);
    void RaiseApplicationQuit();

    // --- scenes ----------------------------------------------------------
    // A new, empty, loaded scene. The world starts with one ("Untitled").
    Scene CreateScene(std::string name, int buildIndex = -1);
    Scene ActiveScene() const { return Scene(activeScene_); }
    // New objects go to the active scene. False for a scene not loaded.
    bool SetActiveScene(Scene scene);
    // Destroys the scene's objects at once (OnDisable, OnDestroy) and drops
    // it; Refs into it read as none and none of its callbacks fire again.
    // The last loaded scene and the persistent scene cannot be unloaded.
    bool UnloadScene(Scene scene);
    // Loaded scenes in load order, the persistent one excluded.
    std::vector<Scene> LoadedScenes() const;
    Scene PersistentScene() const { return Scene(persistentScene_); }
    Scene FindScene(std::string_view name) const;
    // Root objects only; the whole hierarchy moves.
    bool MoveGameObjectToScene(GameObject* go, Scene scene);
    std::vector<GameObject*> RootGameObjects(Scene scene) const;
    const std::string& SceneName(Scene scene) const;
    int SceneBuildIndex(Scene scene) const;
    bool IsSceneLoaded(Scene scene) const;

    // --- objects ---------------------------------------------------------
    size_t gameObjectCount() const { return objects_.size() - objectHoles_; }
    // Creation order; only objects active in the hierarchy unless
    // includeInactive.
    std::vector<GameObject*> GameObjects(bool includeInactive) const;
    std::vector<Component*> Components(bool includeInactive) const;
    // Keeps `root` and everything below it out of GameObjects and
    // Components (and so out of FindObjectsOfType), inactive or not: stored
    // templates live there and are assets, not scene content.
    void HideFromQueries(GameObject* root) { hiddenRoot_ = Ref<GameObject>(root); }
    // Components of the classes `matches` accepts, as Components filters
    // them, in creation order; the first one only with firstOnly. `query`
    // keys what `matches` tests (see ObjectIndex::ComponentsMatching).
    void ComponentsMatching(std::type_index query, ObjectIndex::MatchFn matches,
                            bool includeInactive, bool firstOnly, std::vector<Component*>& out);
    // Objects by name and tag, for the finds.
    const ObjectIndex& objectIndex() const { return index_; }

    // --- services --------------------------------------------------------
    // Platform services that live as long as the world (the preference
    // store, the routine scheduler, the physics world), owned here and
    // stopped after the objects, last added first. The code that makes the
    // world (the app, the test fixture) adds them; the preference store is
    // opened there on settings().dataDir (PlayerPrefs::Open) and closed by
    // its service's destructor, after every OnDestroy has run.
    template <class T>
    T& AddService(std::unique_ptr<T> service) {
        T& ref = *service;
        services_.push_back(
            {std::type_index(typeid(T)), std::shared_ptr<void>(std::move(service))});
        return ref;
    }
    template <class T>
    T* GetService() const {
        for (const auto& s : services_) {
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.instance.get());
        }
        return nullptr;
    }

private:
    friend class LifeCycle;
    friend class GameObject;
    friend class Cloner;

    struct SceneRecord {
        uint32_t handle = 0;
        std::string name;
        int buildIndex = -1;
    };
    struct Hook {
        HookId id = 0;
        int order = 0;
        std::function<void()> fn;
    };
    struct Service {
        std::type_index type;
        std::shared_ptr<void> instance;
    };

    GameObject* CreateGameObject(std::string name, const ComponentTraits& transformType,
                                 Scene scene, bool activeSelf = true);
    void Link(Component& component);
    void Unlink(Component& component);
    // Removes the object from the world and frees it.
    void Release(GameObject& go);
    void SetSceneOfSubtree(GameObject& go, uint32_t scene);
    const SceneRecord* FindRecord(uint32_t handle) const;
    void RunHooks(FramePhase phase);
    // Points the static facades (clocks, random numbers, object slots) at
    // this world's own.
    void BindFacades();
    void NotifyStopped(Behaviour& behaviour, StopReason reason);
    void CompactObjects();
    template <class F>
    void ForEachLiveBehaviour(F&& fn);

    // First member, so it is gone last: every object of the world holds a
    // slot here until its end.
    ObjectTable objectTable_;
    WorldSettings settings_;
    std::unique_ptr<RealClock> ownClock_;
    // Bound to Time and Random while this world is current.
    TimeState time_;
    Xorshift128 random_;
    TypeRegistry types_;
    LifeCycle lifeCycle_{*this};
    InvokeQueue invokes_;
    MovedTransforms movedTransforms_{*this};

    std::vector<std::unique_ptr<GameObject>> objects_;
    size_t objectHoles_ = 0;
    std::vector<Component*> components_;
    size_t componentHoles_ = 0;
    ObjectIndex index_;

    std::vector<SceneRecord> scenes_;
    uint32_t nextSceneHandle_ = 1;
    uint32_t activeScene_ = 0;
    uint32_t persistentScene_ = 0;

    std::vector<Hook> hooks_[static_cast<int>(FramePhase::Count)];
    std::vector<std::pair<HookId, std::function<void(Behaviour&, StopReason)>>> stopListeners_;
    HookId nextHookId_ = 1;
    int hookDepth_ = 0;
    // Hooks were removed, or added out of order, during a pass: the lists
    // need a sweep once no pass runs. Steady frames skip it.
    bool hooksChanged_ = false;
    bool tearingDown_ = false;

    std::vector<Service> services_;
    Ref<GameObject> hiddenRoot_;
};

}  // namespace engine
