#pragma once
// Scene-file support for engine::Event fields: the JSON form of persistent
// listeners and the registry field that reads, writes and copies them.
// Only persistent listeners are stored; code listeners never are.
//
// File form of an event field (a list of listeners):
//   [{"target": <reference>, "method": "OnPlay", "mode": "Constant",
//     "argType": "Int", "arg": 3}]
// `mode` is "Constant" (default) or "EventDefined"; `argType` one of None,
// String, Int, Float, Bool, Object (default None, for no argument).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

nlohmann::ordered_json PersistentListenersToJson(const std::vector<PersistentListener>& listeners,
                                                 FieldRefMapper* mapper);
// False (with a logged error, `out` untouched) when the JSON is not a list
// of listeners; entries naming no method are skipped with a logged error.
bool PersistentListenersFromJson(const nlohmann::json& j, FieldRefMapper* mapper,
                                 std::vector<PersistentListener>& out);

// Adds `member` of T as a field named `name`. Copies (Instantiate) carry
// the persistent listeners over, their targets remapped into the copy.
template <class T, class U, class... A>
void AddEventField(TypeBuilder<T>& builder, std::string name, Event<A...> U::*member) {
    static_assert(std::is_base_of_v<U, T>);
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldKind::Value;
    f.valueType = &typeid(Event<A...>);
    f.toJson = [member](const Component& c, FieldRefMapper* mapper) {
        return PersistentListenersToJson((static_cast<const T&>(c).*member).persistentListeners(),
                                         mapper);
    };
    f.fromJson = [member](Component& c, const nlohmann::json& j, FieldRefMapper* mapper) {
        std::vector<PersistentListener> listeners;
        if (!PersistentListenersFromJson(j, mapper, listeners)) return false;
        (static_cast<T&>(c).*member).persistentListeners() = std::move(listeners);
        return true;
    };
    f.copy = [member](const Component& from, Component& to, const ObjectRemap& remap) {
        auto listeners = (static_cast<const T&>(from).*member).persistentListeners();
        for (PersistentListener& p : listeners) {
            if (Object* target = p.target.Get()) p.target = Ref<Object>(remap.Map(target));
            if (auto* o = std::get_if<Ref<Object>>(&p.argument)) {
                if (Object* arg = o->Get()) *o = Ref<Object>(remap.Map(arg));
            }
        }
        (static_cast<T&>(to).*member).persistentListeners() = std::move(listeners);
    };
    builder.CustomField(std::move(f));
}

}  // namespace engine
