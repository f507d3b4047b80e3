#pragma once
// The registry's description of one component type: its name and base, how
// to make it, its fields (read and written by scene and template files,
// copied by Instantiate) and its methods callable by name. Registered
// through TypeRegistry; read by anyone.

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentTraits.h"
#include "engine/core/MethodArg.h"

namespace engine {

class Component;
class Object;

// Where a copied reference lands: Instantiate maps objects of the copied
// hierarchy to their copies and leaves every other object as it is.
class ObjectRemap {
public:
    virtual ~ObjectRemap() = default;
    virtual Object* Map(Object* original) const = 0;
};

// Turns references into their file form and back (local ids for objects of
// the same file, resource names for assets). Supplied by file readers and
// writers; without one, references write null and are not read.
class FieldRefMapper {
public:
    virtual ~FieldRefMapper() = default;
    // The file form of `target`; null for none. Ordered, as written files
    // keep their members in writing order.
    virtual nlohmann::ordered_json WriteRef(const Object* target) = 0;
    // The object `value` names, or null; a target not of `targetType` is
    // stored as none. A reader that resolves forward references later may
    // answer null and fill the field afterwards through
    // FieldInfo::setTargets.
    virtual Object* ReadRef(const nlohmann::json& value, const std::type_info& targetType) = 0;
};

enum class FieldKind {
    Value,          // copied as is; JSON through to_json/from_json
    Reference,      // a Ref<T>: one target, remapped on copy
    ReferenceList,  // a std::vector<Ref<T>>: targets remapped on copy
};

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Value;
    const std::type_info* valueType = nullptr;
    // Reference kinds: the type a target must have.
    const std::type_info* targetType = nullptr;
    std::function<bool(const Object*)> acceptsTarget;

    // The file form, built as the written document's own (ordered) JSON so
    // a write makes each value once; objects list their members in name
    // order. fromJson answers false (with nothing changed) when the JSON
    // does not fit the field.
    std::function<nlohmann::ordered_json(const Component&, FieldRefMapper*)> toJson;
    std::function<bool(Component&, const nlohmann::json&, FieldRefMapper*)> fromJson;
    std::function<void(const Component& from, Component& to, const ObjectRemap& remap)> copy;
    // Reference kinds: the targets (none as null), and setting them; a
    // target of the wrong type is stored as none.
    std::function<std::vector<Object*>(const Component&)> getTargets;
    std::function<void(Component&, const std::vector<Object*>&)> setTargets;
};

struct MethodInfo {
    std::string name;
    MethodArgKind arg = MethodArgKind::None;
    // The argument has already been matched to `arg`.
    std::function<void(Component&, const MethodArg&)> call;
};

// What calling a method by name came to.
enum class CallResult { Called, NoMethod, WrongArgument };

struct TypeInfo {
    std::string name;
    std::string baseName;
    const TypeInfo* base = nullptr;
    const ComponentTraits* traits = nullptr;
    std::function<bool(const Component*)> isInstance;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Extra copying for state the fields do not cover, run by Instantiate
    // after the fields.
    std::vector<std::function<void(const Component&, Component&, const ObjectRemap&)>> copyHooks;

    // Own and inherited fields, base first.
    const std::vector<const FieldInfo*>& AllFields() const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    // The first method named `methodName` of this type and then its bases
    // taking `arg` (any argument when null); null when there is none.
    const MethodInfo* FindMethod(std::string_view methodName, const MethodArgKind* arg) const;
    // This type or one derived from `other`.
    bool IsA(const TypeInfo* other) const;

private:
    friend class TypeRegistry;
    mutable std::vector<const FieldInfo*> allFields_;
    mutable bool allFieldsValid_ = false;
};

}  // namespace engine
