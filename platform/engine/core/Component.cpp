/*
 * Forwards a component's name, tag, look-ups and messages to the object it is attached to, which
 * stores them once for all its components. While gameObject_ is null, getters return a fallback
 * and setters and messages do nothing. The enabled flag is the one piece of state changed here.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/LifeCycle.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Static objects, because GetName and tag return references: a fallback made inside the getter
// would dangle as soon as it returned.
const std::string kNoName;
const std::string kNoTag = "Untagged";
}  // namespace

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::GetName() const {
    return gameObject_ ? gameObject_->GetName() : kNoName;
}

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
}

const std::string& Component::tag() const {
    return gameObject_ ? gameObject_->tag() : kNoTag;
}

void Component::SetTag(std::string tag) {
    if (gameObject_) gameObject_->SetTag(std::move(tag));
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_ && gameObject_->CompareTag(tag);
}

Component* Component::GetComponent(std::string_view typeName) const {
    return gameObject_ ? gameObject_->GetComponent(typeName) : nullptr;
}

void Component::SendMessage(std::string_view methodName, const MethodArg& arg,
                            SendMessageOptions options) const {
    if (gameObject_) gameObject_->SendMessage(methodName, arg, options);
}

void Component::BroadcastMessage(std::string_view methodName, const MethodArg& arg,
                                 SendMessageOptions options) const {
    if (gameObject_) gameObject_->BroadcastMessage(methodName, arg, options);
}

void Component::SendMessageUpwards(std::string_view methodName, const MethodArg& arg,
                                   SendMessageOptions options) const {
    if (gameObject_) gameObject_->SendMessageUpwards(methodName, arg, options);
}

// Setting the current value returns early and reconciles nothing. Otherwise the flag is stored
// first, since Reconcile receives just the component and has to find the new value in it. Without
// an object or a world, only the flag changes.
void Component::SetEnabledSelf(bool enabled) {
    if (enabledSelf_ == enabled) return;
    enabledSelf_ = enabled;
    if (gameObject_ && gameObject_->world()) gameObject_->world()->lifeCycle().Reconcile(*this);
}

}  // namespace engine
