/*
 * Stores an event's persistent listeners as JSON, reads them back and calls one of them by method
 * name. References to objects go through the mapper in both directions, while other arguments are
 * written as plain JSON values. The kind number ties writer and reader together: it is the
 * argument variant's index, the position in the name table and the case label in the reader. At
 * call time the type registry of the current World finds the method on the target.
 */
#include "engine/ui/EventField.h"

#include "engine/core/TypeFields.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/text/JsonInput.h"

namespace engine {

namespace {

// The order must match the alternatives of PersistentListener's argument, because the writer
// indexes this table with the variant's index. An Int argument has index 2 and is written as
// "Int"; the reader turns "Int" back into 2 and takes case 2.
const char* const kArgTypes[] = {"None", "String", "Int", "Float", "Bool", "Object"};

// Matches exactly, including case, so "int" gives -1.
int ArgTypeIndex(const std::string& name) {
    for (int i = 0; i < 6; ++i) {
        if (name == kArgTypes[i]) return i;
    }
    return -1;
}

}  // namespace

nlohmann::ordered_json PersistentListenersToJson(const std::vector<PersistentListener>& listeners,
                                                 FieldRefMapper* mapper) {
    using Ordered = nlohmann::ordered_json;
    // Yields JSON null when there is no mapper or the object is gone, which the reader takes as no
    // reference.
    auto refOf = [mapper](const Object* o) { return (mapper && o) ? mapper->WriteRef(o) : Ordered(); };
    Ordered out = Ordered::array();
    auto& items = out.get_ref<Ordered::array_t&>();
    items.reserve(listeners.size());
    for (const PersistentListener& p : listeners) {
        const int kind = static_cast<int>(p.argument.index());
        Ordered arg = std::visit(
            [&](const auto& v) -> Ordered {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::monostate>)
                    return nullptr;
                else if constexpr (std::is_same_v<V, Ref<Object>>)
                    return refOf(v.Get());
                else
                    return v;
            },
            p.argument);
        // Members in name order, as listener entries have always been stored.
        Ordered entry = Ordered::object();
        // Appending to the underlying vector skips the duplicate key check, so each key may be
        // added only once here.
        auto& members = entry.get_ref<Ordered::object_t&>();
        members.reserve(5);
        members.emplace_back("arg", std::move(arg));
        members.emplace_back("argType", kArgTypes[kind]);
        members.emplace_back("method", p.methodName);
        members.emplace_back("mode",
                             p.mode == PersistentArgMode::EventDefined ? "EventDefined" : "Constant");
        members.emplace_back("target", refOf(p.target.Get()));
        items.push_back(std::move(entry));
    }
    return out;
}

bool PersistentListenersFromJson(const nlohmann::json& j, FieldRefMapper* mapper,
                                 std::vector<PersistentListener>& out) {
    // A null field is valid and means no listeners, so it also empties a list that held some.
    if (j.is_null()) {
        out.clear();
        return true;
    }
    if (!j.is_array()) {
        Debug::LogError("Event field: expected a list of listeners, got " + JsonInput::Excerpt(j));
        return false;
    }
    std::vector<PersistentListener> listeners;
    for (const auto& entry : j) {
        if (!entry.is_object() || !entry.contains("method") || !entry["method"].is_string() ||
            entry["method"].get<std::string>().empty()) {
            Debug::LogError("Event field: listener without a method name: " + JsonInput::Excerpt(entry));
            continue;
        }
        PersistentListener p;
        p.methodName = entry["method"].get<std::string>();
        // Without a mapper a reference can't be resolved; the listener is still kept, with its
        // target unset.
        if (auto t = entry.find("target"); t != entry.end() && !t->is_null() && mapper) {
            p.target = Ref<Object>(mapper->ReadRef(*t, typeid(Object)));
        }
        if (auto m = entry.find("mode"); m != entry.end() && m->is_string()) {
            p.mode = m->get<std::string>() == "EventDefined" ? PersistentArgMode::EventDefined
                                                             : PersistentArgMode::Constant;
        }
        int kind = 0;
        if (auto a = entry.find("argType"); a != entry.end() && a->is_string()) {
            kind = ArgTypeIndex(a->get<std::string>());
            // An unknown type name costs only the argument: the listener stays and is called with
            // none. A known type with a bad value drops the whole listener further down.
            if (kind < 0) {
                Debug::LogError("Event field: unknown argument type in " + JsonInput::Excerpt(entry));
                kind = 0;
            }
        }
        // A missing "arg" reads as null. Kind 0 ignores it, while a String, Float or Bool makes
        // get() throw, so the entry is skipped.
        const nlohmann::json arg = entry.value("arg", nlohmann::json());
        try {
            switch (kind) {
                case 1:
                    p.argument = arg.get<std::string>();
                    break;
                case 2:
                    // get<int>() converts without a range check, so a value such as 3000000000 has
                    // to be refused first. The continue leaves the switch and moves on to the next
                    // entry.
                    if (!detail::NumberFits<int>(arg)) {
                        Debug::LogError("Event field: argument " + JsonInput::Excerpt(arg) +
                                        " is out of range in " + JsonInput::Excerpt(entry));
                        continue;
                    }
                    p.argument = arg.get<int>();
                    break;
                case 3:
                    p.argument = arg.get<float>();
                    break;
                case 4:
                    p.argument = arg.get<bool>();
                    break;
                case 5:
                    // An empty reference still sets the Object alternative, so the entry is
                    // written back as "Object" and not as "None".
                    p.argument = Ref<Object>((mapper && !arg.is_null())
                                                 ? mapper->ReadRef(arg, typeid(Object))
                                                 : nullptr);
                    break;
                default:
                    break;
            }
        } catch (const nlohmann::json::exception& e) {
            Debug::LogError("Event field: bad argument in " + JsonInput::Excerpt(entry) + ": " + e.what());
            continue;
        }
        listeners.push_back(std::move(p));
    }
    // Replaces the old list even if entries were skipped: three entries with one bad argument give
    // two listeners and true.
    out = std::move(listeners);
    return true;
}

namespace detail {

void CallPersistentListener(const PersistentListener& listener, const MethodArg* eventArg) {
    Object* target = listener.target.Get();
    if (!target) return;  // the target is gone: skipped quietly
    World* world = World::Current();
    if (!world) return;
    const TypeRegistry& types = world->types();
    const MethodArg none;
    // An EventDefined listener on an event raised without a value gets the empty argument; its
    // stored one is ignored.
    const MethodArg& arg = listener.mode == PersistentArgMode::EventDefined
                               ? (eventArg ? *eventArg : none)
                               : listener.argument;
    // A component target is used as it is. For a GameObject the first component, in index order,
    // that has the method receives the call, and later ones with the same method do not.
    Component* receiver = dynamic_cast<Component*>(target);
    if (!receiver) {
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            for (int i = 0; i < go->componentCount(); ++i) {
                Component* c = go->GetComponentAtIndex(i);
                if (c && types.HasMethod(*c, listener.methodName)) {
                    receiver = c;
                    break;
                }
            }
        }
    }
    CallResult result = CallResult::NoMethod;
    if (receiver) {
        // A listener that throws is logged by SafeCall and counts as called.
        result = CallResult::Called;
        SafeCall([&] { result = types.Call(*receiver, listener.methodName, arg); });
        if (result == CallResult::Called) return;
    }
    Debug::LogError(
        std::string("Event: ") +
        (result == CallResult::WrongArgument ? "wrong argument for method '" : "no method '") +
        listener.methodName + "' on '" + target->GetName() + "'.");
}

}  // namespace detail

}  // namespace engine
