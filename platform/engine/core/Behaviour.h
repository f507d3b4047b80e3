#pragma once
// A component with an enabled flag and the full set of script hooks. The
// world calls the hooks in the engine's fixed order; every hook is an empty
// virtual, and only classes that override FixedUpdate, Update or LateUpdate
// are visited in that phase. Delayed calls by method name (Invoke) live
// here too and run on scaled time.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

// Physics supplies these; the hooks only pass them through.
class Collider;
class Collision;

class Behaviour : public Component {
public:
    bool enabled() const { return enabledSelf(); }
    // Runs OnEnable/OnDisable at once when the active-and-enabled state
    // really changes.
    void SetEnabled(bool enabled) { SetEnabledSelf(enabled); }
    bool isActiveAndEnabled() const;
    // True once Start has run.
    bool HasStarted() const { return started_; }

    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

    // Calls the registered no-argument method `methodName` after `delay`
    // scaled seconds (standing still at time scale 0). Invokes keep running
    // while the object is inactive or the behaviour disabled, and are
    // dropped when the behaviour is destroyed. An unknown method is logged
    // and nothing is scheduled.
    void Invoke(std::string_view methodName, float delay);
    // As Invoke, then again every `rate` scaled seconds (at most once per
    // frame); rate must be positive.
    void InvokeRepeating(std::string_view methodName, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

private:
    friend class LifeCycle;
    friend class PhaseList;

    bool started_ = false;
    bool startQueued_ = false;
    // Position in each per-frame phase list, -1 when not listed.
    int32_t phaseSlot_[3] = {-1, -1, -1};
};

}  // namespace engine
