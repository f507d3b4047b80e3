/*
 * Fills and searches the table of component types. Begin makes or reuses a TypeInfo and indexes it
 * by name and by C++ class; the builder it serves then adds fields and methods. Searches follow
 * the `base` pointers, so a base has to be registered before the types derived from it. Each type
 * caches a flattened field list, and a new registration or an added field drops these caches for
 * the whole table. Call picks a method by name and argument kind and runs it, while ToOrdered
 * turns plain JSON into the ordered form used for writing.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/log/Debug.h"

namespace engine {

// Built on first use and kept until InvalidateCaches. The entries point into the `fields` vectors
// of this type and its bases, which may move when a field is added, so don't hold the list or its
// pointers across a registration.
const std::vector<const FieldInfo*>& TypeInfo::AllFields() const {
    if (!allFieldsValid_) {
        allFields_.clear();
        std::vector<const TypeInfo*> chain;
        for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
        // The chain was collected from this type upwards, so it is read backwards: for C over B
        // over A the list holds A's fields, then B's, then C's.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            for (const FieldInfo& f : (*it)->fields) allFields_.push_back(&f);
        }
        allFieldsValid_ = true;
    }
    return allFields_;
}

// Searches base first, so if a base and a derived type both have a field of this name, the base's
// is returned.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo* f : AllFields()) {
        if (f->name == fieldName) return f;
    }
    return nullptr;
}

// Here the most derived type comes first, so its method hides a base's of the same name and kind.
// With `arg` given, a method of another kind hides nothing and the walk goes on to the base.
const MethodInfo* TypeInfo::FindMethod(std::string_view methodName,
                                       const MethodArgKind* arg) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const MethodInfo& m : t->methods) {
            if (m.name == methodName && (!arg || m.arg == *arg)) return &m;
        }
    }
    return nullptr;
}

// Compares entries by address, which works because a type registered again keeps its entry. A null
// `other` gives false.
bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t == other) return true;
    }
    return false;
}

// An entry registered again is emptied in place, not replaced, so the `base` pointers of derived
// types and the TypeInfo pointers held by callers stay valid.
TypeInfo& TypeRegistry::Begin(std::string name, const std::type_info& type,
                              const std::type_info& base, const ComponentTraits& traits) {
    TypeInfo* info = nullptr;
    if (auto it = byName_.find(name); it != byName_.end()) {
        info = it->second;
        *info = TypeInfo{};
    } else if (auto byType = byType_.find(std::type_index(type)); byType != byType_.end()) {
        // The same class under a new name: the old name goes.
        info = byType->second;
        // Has to come before the reset below, which clears the name used as the key here.
        byName_.erase(info->name);
        *info = TypeInfo{};
    } else {
        // Held through unique_ptr so that the entry's address survives growth of `types_`; both
        // maps and the `base` pointers rely on it.
        types_.push_back(std::make_unique<TypeInfo>());
        info = types_.back().get();
    }
    info->name = name;
    info->traits = &traits;
    const TypeInfo* baseInfo = Find(base);
    if (baseInfo) {
        info->base = baseInfo;
        info->baseName = baseInfo->name;
    } else if (base != typeid(Component)) {
        // Registration still goes on, with `base` null and `baseName` empty, so searches from this
        // type end at its own members.
        Debug::LogError("Type '" + name + "' is registered before its base type.");
    } else {
        info->baseName = "Component";
    }
    byName_[name] = info;
    byType_[std::type_index(type)] = info;
    InvalidateCaches();
    return *info;
}

// Clears the flag on every type, not just the changed one, since a base's fields also sit in the
// cached lists of its derived types.
void TypeRegistry::InvalidateCaches() {
    for (auto& t : types_) t->allFieldsValid_ = false;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    auto it = byType_.find(std::type_index(type));
    return it == byType_.end() ? nullptr : it->second;
}

// typeid on a polymorphic reference gives the run-time class, so a Component& that refers to a
// Door looks up Door.
const TypeInfo* TypeRegistry::TypeOf(const Component& component) const {
    return Find(typeid(component));
}

std::string TypeRegistry::TypeNameOf(const Component& component) const {
    if (const TypeInfo* info = TypeOf(component)) return info->name;
    int status = 0;
    const char* mangled = typeid(component).name();
    // The demangler allocates its result with malloc, hence the std::free below, which accepts
    // null. If demangling fails, the raw name is used.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    return name;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_) {
        if (!t->name.empty()) out.push_back(t.get());
    }
    return out;
}

// Each attempt searches the whole base chain before the next, looser one starts. For an int
// argument, an int method in a base therefore wins over a float method in the derived type.
const MethodInfo* TypeRegistry::FindMethod(const Component& target, std::string_view method,
                                           MethodArgKind arg) const {
    const TypeInfo* info = TypeOf(target);
    if (!info) return nullptr;
    if (const MethodInfo* m = info->FindMethod(method, &arg)) return m;
    if (arg == MethodArgKind::Int) {
        const MethodArgKind asFloat = MethodArgKind::Float;
        if (const MethodInfo* m = info->FindMethod(method, &asFloat)) return m;
    }
    const MethodArgKind none = MethodArgKind::None;
    return info->FindMethod(method, &none);
}

bool TypeRegistry::HasMethod(const Component& target, std::string_view method) const {
    const TypeInfo* info = TypeOf(target);
    return info && info->FindMethod(method, nullptr);
}

CallResult TypeRegistry::Call(Component& target, std::string_view method,
                              const MethodArg& arg) const {
    if (const MethodInfo* m = FindMethod(target, method, KindOf(arg))) {
        // The argument is passed on unconverted: an int matched to a float method reaches the
        // method's wrapper still as an int.
        m->call(target, arg);
        return CallResult::Called;
    }
    return HasMethod(target, method) ? CallResult::WrongArgument : CallResult::NoMethod;
}

CallResult TypeRegistry::Call(GameObject& target, std::string_view method,
                              const MethodArg& arg) const {
    // Tested before the components, so a component method called "SetActive" is not reached
    // through its GameObject.
    if (method == "SetActive") {
        if (const bool* active = std::get_if<bool>(&arg)) {
            target.SetActive(*active);
            return CallResult::Called;
        }
        return CallResult::WrongArgument;
    }
    for (int i = 0; i < target.componentCount(); ++i) {
        Component* c = target.GetComponentAtIndex(i);
        // The first component that knows the name decides the result. If its method refuses the
        // argument, WrongArgument is returned and later components are not tried.
        if (HasMethod(*c, method)) return Call(*c, method, arg);
    }
    return CallResult::NoMethod;
}

namespace detail {

// Consumes `j`: strings are moved out of it at each level, so the caller must not read it
// afterwards.
nlohmann::ordered_json ToOrdered(nlohmann::json&& j) {
    using Ordered = nlohmann::ordered_json;
    switch (j.type()) {
        case nlohmann::json::value_t::object: {
            Ordered out = Ordered::object();
            auto& members = out.get_ref<Ordered::object_t&>();
            members.reserve(j.size());
            // Keys of a plain object are unique already, so no look-up.
            for (auto& [key, value] : j.get_ref<nlohmann::json::object_t&>())
                members.emplace_back(key, ToOrdered(std::move(value)));
            return out;
        }
        case nlohmann::json::value_t::array: {
            Ordered out = Ordered::array();
            auto& items = out.get_ref<Ordered::array_t&>();
            items.reserve(j.size());
            for (auto& value : j.get_ref<nlohmann::json::array_t&>())
                items.push_back(ToOrdered(std::move(value)));
            return out;
        }
        case nlohmann::json::value_t::string:
            return std::move(j.get_ref<std::string&>());
        case nlohmann::json::value_t::boolean:
            return j.get<bool>();
        // Signed and unsigned stay apart so that the full range survives: 18446744073709551615
        // fits uint64_t but not int64_t.
        case nlohmann::json::value_t::number_integer:
            return j.get<int64_t>();
        case nlohmann::json::value_t::number_unsigned:
            return j.get<uint64_t>();
        case nlohmann::json::value_t::number_float:
            return j.get<double>();
        // Null ends up here, and binary or discarded values become null too.
        default:
            return nullptr;
    }
}

}  // namespace detail

}  // namespace engine
