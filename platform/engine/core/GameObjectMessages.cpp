// GameObject's messages by method name. Dispatch is re-entrant: receivers
// are taken from a snapshot made before the first call, a receiver
// destroyed meanwhile is skipped, one added meanwhile waits for the next
// message, and delivery stops once the object the message was sent on is
// destroyed.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

// Delivers to the components of `go`; counts the receivers. `sender` is
// the object the message was sent on.
int Deliver(GameObject& go, std::string_view method, const MethodArg& arg, Handle sender,
            const TypeRegistry& types) {
    if (!go.activeInHierarchy()) return 0;
    std::vector<Ref<Component>> receivers;
    receivers.reserve(static_cast<size_t>(go.componentCount()));
    for (int i = 0; i < go.componentCount(); ++i) receivers.emplace_back(go.GetComponentAtIndex(i));
    int count = 0;
    for (const Ref<Component>& ref : receivers) {
        if (!ObjectTable::Lookup(sender)) break;
        Component* c = ref.Get();
        if (!c) continue;
        CallResult result = CallResult::Called;
        SafeCall([&] { result = types.Call(*c, method, arg); });
        if (result == CallResult::NoMethod) continue;
        ++count;
        if (result == CallResult::WrongArgument) {
            Debug::LogError("Failed to call function " + std::string(method) + " of class " +
                            types.TypeNameOf(*c) +
                            ": the message's argument does not fit its parameter.");
        }
    }
    return count;
}

void ReportNoReceiver(const char* kind, std::string_view method, int count,
                      SendMessageOptions options) {
    if (count == 0 && options == SendMessageOptions::RequireReceiver) {
        Debug::LogError(std::string(kind) + " " + std::string(method) + " has no receiver!");
    }
}

}  // namespace

void GameObject::SendMessage(std::string_view methodName, const MethodArg& arg,
                             SendMessageOptions options) {
    if (!world_) return;
    int count = Deliver(*this, methodName, arg, GetHandle(), world_->types());
    ReportNoReceiver("SendMessage", methodName, count, options);
}

void GameObject::BroadcastMessage(std::string_view methodName, const MethodArg& arg,
                                  SendMessageOptions options) {
    if (!world_) return;
    const TypeRegistry& types = world_->types();
    Handle sender = GetHandle();
    std::vector<Ref<GameObject>> targets;
    for (GameObject* go : Subtree(false)) targets.emplace_back(go);
    int count = 0;
    for (const Ref<GameObject>& target : targets) {
        if (!ObjectTable::Lookup(sender)) break;
        if (GameObject* go = target.Get()) count += Deliver(*go, methodName, arg, sender, types);
    }
    ReportNoReceiver("BroadcastMessage", methodName, count, options);
}

void GameObject::SendMessageUpwards(std::string_view methodName, const MethodArg& arg,
                                    SendMessageOptions options) {
    if (!world_) return;
    const TypeRegistry& types = world_->types();
    Handle sender = GetHandle();
    std::vector<Ref<GameObject>> targets;
    for (GameObject* go = this; go; go = go->parent()) targets.emplace_back(go);
    int count = 0;
    for (const Ref<GameObject>& target : targets) {
        if (!ObjectTable::Lookup(sender)) break;
        if (GameObject* go = target.Get()) count += Deliver(*go, methodName, arg, sender, types);
    }
    ReportNoReceiver("SendMessageUpwards", methodName, count, options);
}

}  // namespace engine
