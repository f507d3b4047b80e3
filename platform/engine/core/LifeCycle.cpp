/*
 * Takes components through Awake, OnEnable, Start, the frame phases and destruction by comparing
 * their flags with the state they should be in and running the hooks between. A behaviour that
 * goes live waits in the start queue first and enters the phase lists once its Start has run.
 * Destroy only queues an object, and RunDeferredDestroys later takes it apart through
 * DestroyImmediate. Hooks may switch or destroy anything, so flags are set before a hook is
 * called, and objects are looked up again by handle or Ref after it.
 */
#include "engine/core/LifeCycle.h"

#include "engine/core/AwakeBookkeeping.h"
#include "engine/core/EnableBookkeeping.h"

#include <algorithm>

#include "engine/core/SafeCall.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

bool Alive(Handle h) {
    return ObjectTable::Lookup(h) != nullptr;
}

// A snapshot, because a hook may add or remove components while the caller loops; the Ref of one
// destroyed meanwhile reads as null.
std::vector<Ref<Component>> ComponentsOf(const GameObject& go) {
    std::vector<Ref<Component>> out;
    out.reserve(static_cast<size_t>(go.componentCount()));
    for (int i = 0; i < go.componentCount(); ++i) out.emplace_back(go.GetComponentAtIndex(i));
    return out;
}

// A destroy that keeps adding objects from its own OnDestroy is cut off
// after this many rounds; what remains is freed without hooks.
constexpr int kMaxDestroyRounds = 8;

// Delayed destroys are due on scaled frame time, which is a sum of floats.
constexpr double kDueSlack = 1e-5;

}  // namespace

Component* LifeCycle::Attach(GameObject& go, std::unique_ptr<Component> component,
                             const ComponentTraits& traits) {
    Component* c = component.get();
    // Owner, traits and list entry are set before Reconcile, which reads the owner at once and may
    // run an Awake that looks for its sibling components.
    c->gameObject_ = &go;
    c->traits_ = &traits;
    if (traits.isTransform) go.transform_ = static_cast<Transform*>(c);
    go.components_.push_back(std::move(component));
    world_.Link(*c);
    // Taken before the hooks run, since afterwards c may point to freed memory and can't be asked
    // for it.
    Handle h = c->GetHandle();
    Reconcile(*c);
    return Alive(h) ? c : nullptr;
}

void LifeCycle::Reconcile(Component& c) {
    GameObject& go = *c.gameObject_;
    Handle h = c.GetHandle();
    // Awake runs once, on the first pass that finds the object active. The component's own enabled
    // flag isn't asked, so a disabled component on an active object still awakes, while one on an
    // inactive object waits.
    if (!c.awoken_ && go.activeInHierarchy_ && !c.destroying_) {
        c.awoken_ = true;
        if (auto* keeper = dynamic_cast<AwakeBookkeeping*>(&c)) {
            SafeCall([&] { keeper->BeforeAwake(); });
            if (!Alive(h)) return;
        }
        SafeCall([&] { c.Awake(); });
        if (!Alive(h)) return;
    }
    bool want = c.awoken_ && go.activeInHierarchy_ && c.enabledSelf_ && !c.destroying_;
    if (want == c.live_) return;
    // Set before the hooks so that a nested Reconcile compares against the new state. If OnEnable
    // disables its own component, the nested call finds live_ true, runs OnDisable and leaves
    // live_ false, and the outer call then skips Enroll.
    c.live_ = want;
    auto* b = dynamic_cast<Behaviour*>(&c);
    auto* keeper = dynamic_cast<EnableBookkeeping*>(&c);
    if (want) {
        if (keeper) SafeCall([&] { keeper->BeforeEnable(); });
        // BeforeEnable may already have switched the component off again or destroyed it; OnEnable
        // must not follow then.
        if (!Alive(h) || !c.live_) return;
        SafeCall([&] { c.OnEnable(); });
        // OnEnable may have switched it off again (and run OnDisable).
        if (b && Alive(h) && c.live_) Enroll(*b);
    } else {
        if (b) Unenroll(*b);
        SafeCall([&] { c.OnDisable(); });
        if (keeper && Alive(h)) SafeCall([&] { keeper->AfterDisable(); });
    }
}

void LifeCycle::Enroll(Behaviour& b) {
    // Enroll comes twice for a new behaviour: now, to queue its Start, and again from
    // RunPendingStarts with started_ set, which reaches the phase lists. startQueued_ keeps one
    // that is toggled before its Start from being queued twice.
    if (!b.started_) {
        if (!b.startQueued_) {
            b.startQueued_ = true;
            pendingStarts_.emplace_back(&b);
        }
        return;
    }
    uint8_t phases = b.traits().phases;
    if (phases & kPhaseFixedUpdate) fixed_.Add(b);
    if (phases & kPhaseUpdate) update_.Add(b);
    if (phases & kPhaseLateUpdate) late_.Add(b);
}

void LifeCycle::Unenroll(Behaviour& b) {
    fixed_.Remove(b);
    update_.Remove(b);
    late_.Remove(b);
}

void LifeCycle::SetActive(GameObject& go, bool active) {
    if (go.activeSelf_ == active) return;
    go.activeSelf_ = active;
    ApplyActivity(go);
}

void LifeCycle::HierarchyChanged(GameObject& go) {
    if (GameObject* parent = go.parent(); parent && parent->scene_ != go.scene_) {
        world_.SetSceneOfSubtree(go, parent->scene_);
    }
    ApplyActivity(go);
}

void LifeCycle::ApplyActivity(GameObject& root) {
    GameObject* parent = root.parent();
    bool now = root.activeSelf_ && (!parent || parent->activeInHierarchy_);
    // With the effective state unchanged, nothing below can change either. Activating a child
    // under an inactive parent only records activeSelf_; its hooks run when the parent becomes
    // active.
    if (now == root.activeInHierarchy_) return;

    // Flags first, for the whole subtree, so every hook sees the final
    // state; then the hooks, parents before children.
    std::vector<Ref<GameObject>> changed;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->activeInHierarchy_ = now;
        changed.emplace_back(go);
        const auto& children = go->transform_->children();
        // Pushed in reverse so that the stack pops siblings in their own order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            GameObject* child = (*it)->gameObject();
            // A child that is switched off itself stays inactive whatever its parent does, so its
            // whole branch is left out.
            if (child->activeSelf_ && child->activeInHierarchy_ != now) stack.push_back(child);
        }
    }
    for (const Ref<GameObject>& ref : changed) {
        GameObject* go = ref.Get();
        if (!go) continue;
        std::vector<Ref<Component>> components = ComponentsOf(*go);
        for (const Ref<Component>& c : components) {
            if (Component* component = c.Get()) Reconcile(*component);
        }
        // Stop notices go out only for a deactivation that still holds: a hook may have destroyed
        // the object or made it active again. Disabling a single component doesn't come through
        // here.
        if (now || !(go = ref.Get()) || go->activeInHierarchy_) continue;
        for (const Ref<Component>& c : components) {
            if (auto* b = dynamic_cast<Behaviour*>(c.Get())) {
                world_.NotifyStopped(*b, StopReason::Deactivated);
            }
        }
    }
}

void LifeCycle::Destroy(Object* object, float delay) {
    if (!object) return;
    auto* component = dynamic_cast<Component*>(object);
    if (component && component->traits().isTransform) {
        Debug::LogError("Can't destroy the Transform component of '" + component->GetName() +
                        "'. Destroy the game object instead.");
        return;
    }
    // A delayed destroy doesn't mark the object, so a later call without delay still takes effect
    // first.
    if (delay > 0.0f) {
        timedDestroys_.push_back({Ref<Object>(object), static_cast<double>(Time::time()) + delay});
        return;
    }
    if (object->IsDestroyRequested()) return;
    object->MarkDestroyRequested();
    pendingDestroys_.emplace_back(object);
}

void LifeCycle::DestroyImmediate(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObjectNow(*go);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        if (component->traits().isTransform) {
            Debug::LogError("Can't destroy the Transform component of '" + component->GetName() +
                            "'. Destroy the game object instead.");
            return;
        }
        DestroyComponentNow(*component);
    }
}

void LifeCycle::DestroyGameObjectNow(GameObject& root) {
    if (root.destroying_) return;  // already being taken apart further up the stack
    Handle rootHandle = root.GetHandle();
    root.MarkDestroyRequested();
    // Hooks may add objects or components, so each round collects the subtree anew until one finds
    // nothing left to hook. An ordinary hierarchy takes two rounds: the first runs the hooks, the
    // second finds none and ends the loop.
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        std::vector<Ref<GameObject>> subtree;
        for (GameObject* go : root.Subtree(true)) {
            go->destroying_ = true;
            subtree.emplace_back(go);
        }
        // Every OnDisable of the hierarchy, then every OnDestroy.
        bool hooked = false;
        for (const Ref<GameObject>& ref : subtree) {
            GameObject* go = ref.Get();
            if (!go) continue;
            for (const Ref<Component>& c : ComponentsOf(*go)) {
                Component* component = c.Get();
                if (!component || component->destroyHooked_) continue;
                // With this flag set Reconcile can only want the component off, so a live one gets
                // OnDisable and one that never awoke stays that way.
                component->destroying_ = true;
                Reconcile(*component);
            }
        }
        for (const Ref<GameObject>& ref : subtree) {
            GameObject* go = ref.Get();
            if (!go) continue;
            for (const Ref<Component>& c : ComponentsOf(*go)) {
                Component* component = c.Get();
                if (!component || component->destroyHooked_) continue;
                hooked = true;
                component->destroying_ = true;
                // Set before the calls below, so later rounds and nested destruction don't run
                // OnDestroy again.
                component->destroyHooked_ = true;
                if (auto* b = dynamic_cast<Behaviour*>(component)) {
                    world_.NotifyStopped(*b, StopReason::Destroyed);
                }
                // A component that never awoke gets no OnDestroy. The Ref is read again because
                // the stop notice may have led to its destruction.
                if (component->awoken_ && c.Get()) SafeCall([&] { component->OnDestroy(); });
            }
        }
        if (!Alive(rootHandle)) return;
        if (!hooked) break;
    }
    Free(root);
}

void LifeCycle::DestroyComponentNow(Component& component) {
    if (component.destroying_) return;
    Handle h = component.GetHandle();
    component.MarkDestroyRequested();
    component.destroying_ = true;
    Reconcile(component);
    if (!Alive(h)) return;
    component.destroyHooked_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        world_.NotifyStopped(*b, StopReason::Destroyed);
    }
    if (component.awoken_ && Alive(h)) SafeCall([&] { component.OnDestroy(); });
    if (!Alive(h)) return;
    GameObject& go = *component.gameObject_;
    // Must come before the erase, which frees the component. The list is searched only now because
    // OnDestroy may have changed it.
    Release(component);
    auto& list = go.components_;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) list.erase(it);
}

void LifeCycle::Release(Component& component) {
    // Free also gets here for components whose hooks were cut off, so they may still be in the
    // phase lists.
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        Unenroll(*b);
        world_.invokes().Cancel(*b);
    }
    world_.Unlink(component);
}

void LifeCycle::Free(GameObject& go) {
    // Copied, since each child detaches from this transform as it is freed. No hooks run from here
    // on.
    std::vector<Transform*> children = go.transform_->children();
    for (Transform* child : children) Free(*child->gameObject());
    go.transform_->DetachFromParent();
    for (auto& c : go.components_) Release(*c);
    world_.Release(go);
}

void LifeCycle::RunFixedUpdate() {
    fixed_.Run([](Behaviour& b) { b.FixedUpdate(); });
}

void LifeCycle::RunPendingStarts() {
    // Starts queued by a Start of this pass run in this pass too.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* b = pendingStarts_[i].Get();
        if (!b) continue;
        // Cleared even when Start is skipped below, so a behaviour that was switched off meanwhile
        // can queue again when it is next enabled.
        b->startQueued_ = false;
        if (b->started_ || !b->live_) continue;
        b->started_ = true;
        Handle h = b->GetHandle();
        SafeCall([&] { b->Start(); });
        if (Alive(h) && b->live_) Enroll(*b);
    }
    pendingStarts_.clear();
}

void LifeCycle::RunUpdate() {
    update_.Run([](Behaviour& b) { b.Update(); });
}

void LifeCycle::RunLateUpdate() {
    late_.Run([](Behaviour& b) { b.LateUpdate(); });
}

void LifeCycle::RunDeferredDestroys() {
    if (!timedDestroys_.empty()) {
        double now = Time::time();
        std::vector<Ref<Object>> due;
        std::erase_if(timedDestroys_, [&](const Timed& t) {
            if (t.due > now + kDueSlack) return !t.object;  // drop the already gone
            due.push_back(t.object);
            return true;
        });
        // Passing through Destroy drops those already requested, so nothing is queued twice.
        for (const Ref<Object>& ref : due) {
            if (Object* o = ref.Get()) Destroy(o, 0.0f);
        }
    }
    // Walked by index with the size read each time, because OnDestroy may append requests and move
    // the storage. An object already freed along with its parent reads as null.
    for (size_t i = 0; i < pendingDestroys_.size(); ++i) {
        Object* o = pendingDestroys_[i].Get();
        if (o) DestroyImmediate(o);
    }
    pendingDestroys_.clear();
}

size_t LifeCycle::PhaseSize(FramePhaseMask phase) const {
    switch (phase) {
        case kPhaseFixedUpdate:
            return fixed_.size();
        case kPhaseUpdate:
            return update_.size();
        case kPhaseLateUpdate:
            return late_.size();
        default:
            return 0;
    }
}

}  // namespace engine
