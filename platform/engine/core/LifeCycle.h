#pragma once
// The world's bookkeeping of component life: Awake, OnEnable and OnDisable
// as objects and components change state, the queue of pending Starts, the
// per-frame phase lists, and destruction (deferred, delayed and immediate).
// Every transition goes through Reconcile, which compares what a component
// should be with what it is, so hooks that change state again mid-pass
// leave everything consistent.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/PhaseList.h"
#include "engine/core/Ref.h"

namespace engine {

class World;

class LifeCycle {
public:
    explicit LifeCycle(World& world) : world_(world) {}
    LifeCycle(const LifeCycle&) = delete;
    LifeCycle& operator=(const LifeCycle&) = delete;

    // Takes ownership and runs Awake/OnEnable when the object is active in
    // the hierarchy. Null when refused or destroyed during its own Awake.
    Component* Attach(GameObject& go, std::unique_ptr<Component> component,
                      const ComponentTraits& traits);
    void Reconcile(Component& component);
    void SetActive(GameObject& go, bool active);
    // After `go` changed parent: scene membership and active state.
    void HierarchyChanged(GameObject& go);

    void Destroy(Object* object, float delay);
    void DestroyImmediate(Object* object);
    // Destroys with hooks and frees; used by scene unload and teardown.
    void DestroyGameObjectNow(GameObject& go);

    void RunFixedUpdate();
    void RunPendingStarts();
    void RunUpdate();
    void RunLateUpdate();
    // Due delayed destroys, then every destroy requested this frame
    // (including those requested by OnDestroy hooks of this pass).
    void RunDeferredDestroys();

    size_t PhaseSize(FramePhaseMask phase) const;
    size_t PendingStartCount() const { return pendingStarts_.size(); }

private:
    void ApplyActivity(GameObject& root);
    void Enroll(Behaviour& b);
    void Unenroll(Behaviour& b);
    void DestroyComponentNow(Component& component);
    void Free(GameObject& go);
    void Release(Component& component);

    struct Timed {
        Ref<Object> object;
        double due = 0;
    };

    World& world_;
    PhaseList fixed_{0};
    PhaseList update_{1};
    PhaseList late_{2};
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<Object>> pendingDestroys_;
    std::vector<Timed> timedDestroys_;
};

}  // namespace engine
