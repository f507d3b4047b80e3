/*
 * Tells whether a behaviour is live and schedules its methods by name. Both Invoke forms go
 * through Schedule, which checks the name and adds an entry to the world's invoke list; cancelling
 * and asking go to that same list. Without a game object or a world, these calls do nothing or
 * answer false.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {

bool Behaviour::isActiveAndEnabled() const {
    return enabled() && gameObject() && gameObject()->activeInHierarchy();
}

namespace {
void Schedule(Behaviour& owner, std::string_view methodName, float delay, float rate) {
    World* world = owner.gameObject() ? owner.gameObject()->world() : nullptr;
    if (!world || owner.IsDestroyRequested()) return;
    // Looked up now, so a wrong name is logged at the call and not when it falls due.
    if (!world->types().FindMethod(owner, methodName, MethodArgKind::None)) {
        Debug::LogError("Trying to Invoke method: " + world->types().TypeNameOf(owner) + "." +
                        std::string(methodName) + " couldn't be called.");
        return;
    }
    // The due time is absolute: a delay of 2 at time 10 is due at 12. A negative or NaN delay
    // counts as 0, because max keeps its first argument unless the second is greater.
    world->invokes().Add(owner, std::string(methodName),
                         static_cast<double>(Time::time()) + std::max(0.0f, delay), rate);
}
}  // namespace

void Behaviour::Invoke(std::string_view methodName, float delay) {
    Schedule(*this, methodName, delay, 0.0f);
}

// The test is written as a negation so that it refuses a NaN rate as well.
void Behaviour::InvokeRepeating(std::string_view methodName, float delay, float rate) {
    // A zero rate would fire every frame for ever; it is refused.
    if (!(rate > 0.0f)) {
        Debug::LogError("InvokeRepeating " + std::string(methodName) +
                        ": the repeat rate must be above zero.");
        return;
    }
    Schedule(*this, methodName, delay, rate);
}

void Behaviour::CancelInvoke() {
    if (World* w = gameObject() ? gameObject()->world() : nullptr) w->invokes().Cancel(*this);
}

void Behaviour::CancelInvoke(std::string_view methodName) {
    if (World* w = gameObject() ? gameObject()->world() : nullptr) {
        w->invokes().Cancel(*this, methodName);
    }
}

bool Behaviour::IsInvoking() const {
    World* w = gameObject() ? gameObject()->world() : nullptr;
    return w && w->invokes().IsInvoking(*this);
}

bool Behaviour::IsInvoking(std::string_view methodName) const {
    World* w = gameObject() ? gameObject()->world() : nullptr;
    return w && w->invokes().IsInvoking(*this, methodName);
}

}  // namespace engine
