/*
 * Builds type-erased access to component fields and method arguments from their C++ types.
 * FieldShape sorts a field type into value, reference or reference list, and MakeField uses that
 * at compile time to fill a FieldInfo with closures around the given getter and setter. Values are
 * converted by the JSON library, through ToFileJson when written and after a NumberFits check when
 * read, while references travel as Object pointers through a mapper or a remap. MethodArgTraits
 * does the matching job for arguments, pairing each supported type with a kind and a way to take
 * it out of a MethodArg.
 */
#pragma once
// The generic halves of TypeRegistry: how a field of C++ type V becomes a
// FieldInfo (value, single reference or reference list), and how a method
// argument of C++ type A is taken out of a MethodArg.

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldJson.h"
#include "engine/core/MethodArg.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/log/Debug.h"
#include "engine/text/JsonInput.h"

namespace engine::detail {

// Holds when both serializer calls compile for V. The reading form is the one that fills an
// existing value, which the field readers need in order to keep the parts a file leaves out.
template <class V>
concept JsonConvertible = requires(nlohmann::json& j, const nlohmann::json& cj, const V& cv, V& v) {
    nlohmann::adl_serializer<V>::to_json(j, cv);
    nlohmann::adl_serializer<V>::from_json(cj, v);
};

// Any type without a specialization below is a value. A std::vector<int> is therefore one value,
// while a std::vector<Ref<X>> is a reference list with X as its Target.
template <class V>
struct FieldShape {
    static constexpr FieldKind kind = FieldKind::Value;
};
template <class X>
struct FieldShape<Ref<X>> {
    static constexpr FieldKind kind = FieldKind::Reference;
    using Target = X;
};
template <class X>
struct FieldShape<std::vector<Ref<X>>> {
    static constexpr FieldKind kind = FieldKind::ReferenceList;
    using Target = X;
};

// Values whose file form is built straight into ordered JSON: their JSON
// is the same text in either kind (the math types write their channels in
// name order). Anything else, whose to_json may know only plain JSON or
// list members in another order, is built plain and moved over.
template <class V, class... Kinds>
constexpr bool kIsOneOf = (std::is_same_v<V, Kinds> || ...);
// False unless listed, which sends a type through plain JSON and ToOrdered. Add a type here only
// if its to_json accepts ordered JSON and writes its members in name order, or the text of its
// files changes.
template <class V>
struct WritesOrdered
    : std::bool_constant<std::is_arithmetic_v<V> ||
                         kIsOneOf<V, std::string, Vector2, Vector3, Vector4, Quaternion, Color,
                                  Color32, Rect, Bounds>> {};
// A list follows its element type, also when nested: std::vector<std::vector<float>> ends at float
// and is written directly.
template <class X, class A>
struct WritesOrdered<std::vector<X, A>> : WritesOrdered<X> {};
template <class X, size_t N>
struct WritesOrdered<std::array<X, N>> : WritesOrdered<X> {};

// Plain JSON moved into ordered JSON: strings change hands, containers are
// rebuilt, object members keep the plain object's (name) order.
nlohmann::ordered_json ToOrdered(nlohmann::json&& j);

// The file form of a value field's value.
template <class V>
nlohmann::ordered_json ToFileJson(const V& value) {
    if constexpr (WritesOrdered<V>::value)
        return nlohmann::ordered_json(value);
    else
        return ToOrdered(nlohmann::json(value));
}

inline void LogFieldError(const std::string& field, const std::string& what) {
    Debug::LogError("Field '" + field + "': " + what);
}

// Whether a JSON number fits an integer field. The JSON library converts
// with a plain cast, which for a double outside the type's range is
// undefined; a fraction is cut as the library cuts it.
template <class V>
bool NumberFits(const nlohmann::json& j) {
    // Other field types, bool included, pass unchecked, as does JSON that is not a number; those
    // are left to from_json. For a uint8_t field 255 passes and 300 does not.
    if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
        // The fraction is dropped before the range test, so 3.9 is tested as 3.
        if (j.is_number_float()) return JsonInput::WholeNumberFits<V>(std::trunc(j.get<double>()));
        // Has to come before the signed test, because is_number_integer is true for unsigned
        // numbers too. Read as int64_t, a value above its maximum would change before it was
        // compared.
        if (j.is_number_unsigned()) return std::in_range<V>(j.get<uint64_t>());
        if (j.is_number_integer()) return std::in_range<V>(j.get<int64_t>());
    }
    return true;
}

// `view`, when given, reads the value in place (a data member), so writing
// a file copies it only into the document.
template <class T, class V>
FieldInfo MakeField(std::string name, std::function<V(const T&)> get,
                    std::function<void(T&, const V&)> set,
                    std::function<const V&(const T&)> view = nullptr) {
    static_assert(!std::is_pointer_v<V>,
                  "store references to engine objects as Ref<T>, never raw pointers");
    using Shape = FieldShape<V>;
    FieldInfo f;
    f.name = std::move(name);
    f.kind = Shape::kind;
    f.valueType = &typeid(V);
    // Both casts are unchecked, so the closures may only be given components that really are a T.
    auto self = [](const Component& c) -> const T& { return static_cast<const T&>(c); };
    auto selfMut = [](Component& c) -> T& { return static_cast<T&>(c); };

    if constexpr (Shape::kind == FieldKind::Value) {
        // The remap is ignored here, because a plain value is copied as it stands.
        f.copy = [get, set, self, selfMut](const Component& from, Component& to,
                                           const ObjectRemap&) {
            set(selfMut(to), get(self(from)));
        };
        if constexpr (JsonConvertible<V>) {
            // Whether there is a view is decided once, while the field is built. Without one, each
            // write takes a copy from the getter.
            if (view) {
                f.toJson = [view, self](const Component& c, FieldRefMapper*) {
                    return ToFileJson(view(self(c)));
                };
            } else {
                f.toJson = [get, self](const Component& c, FieldRefMapper*) {
                    return ToFileJson(get(self(c)));
                };
            }
            f.fromJson = [get, set, selfMut, self, fieldName = f.name](
                             Component& c, const nlohmann::json& j, FieldRefMapper*) {
                // Tested before the conversion, since a cast that goes out of range would not
                // throw and the catch below would not see it.
                if (!NumberFits<V>(j)) {
                    LogFieldError(fieldName, JsonInput::Excerpt(j) + " is out of range");
                    return false;
                }
                // The setter is reached only when from_json returns normally, so a value of the
                // wrong JSON type is logged and the field keeps what it had.
                try {
                    V value = get(self(c));  // missing parts of a value keep their defaults
                    nlohmann::adl_serializer<V>::from_json(j, value);
                    set(selfMut(c), value);
                    return true;
                } catch (const nlohmann::json::exception& e) {
                    LogFieldError(fieldName,
                                  "cannot read " + JsonInput::Excerpt(j) + ": " + e.what());
                    return false;
                }
            };
        } else {
            // A type without a JSON form can still be copied between components. It is written as
            // null, and reading it logs an error and fails.
            f.toJson = [](const Component&, FieldRefMapper*) { return nlohmann::ordered_json(); };
            f.fromJson = [fieldName = f.name](Component&, const nlohmann::json&, FieldRefMapper*) {
                LogFieldError(fieldName, "has no file form");
                return false;
            };
        }
    } else {
        using X = typename Shape::Target;
        f.targetType = &typeid(X);
        // False for null as well as for objects of another type, because the cast yields null in
        // both cases.
        f.acceptsTarget = [](const Object* o) { return dynamic_cast<const X*>(o) != nullptr; };
        // Objects reach the field as plain Object pointers, and one that is not an X becomes an
        // empty reference.
        auto toRef = [](Object* o) { return Ref<X>(dynamic_cast<X*>(o)); };
        if constexpr (Shape::kind == FieldKind::Reference) {
            // Gives exactly one entry, which is null when the reference is empty.
            f.getTargets = [get, self](const Component& c) {
                return std::vector<Object*>{get(self(c)).Get()};
            };
            // Only the first target is used, and an empty list clears the reference.
            f.setTargets = [set, selfMut, toRef](Component& c, const std::vector<Object*>& t) {
                set(selfMut(c), t.empty() ? Ref<X>() : toRef(t.front()));
            };
            f.copy = [get, set, self, selfMut, toRef](const Component& from, Component& to,
                                                      const ObjectRemap& remap) {
                // Map is called only for a set reference; an empty one stays empty in the copy.
                Object* target = get(self(from)).Get();
                set(selfMut(to), target ? toRef(remap.Map(target)) : Ref<X>());
            };
        } else {
            f.getTargets = [get, self](const Component& c) {
                std::vector<Object*> out;
                for (const Ref<X>& r : get(self(c))) out.push_back(r.Get());
                return out;
            };
            // The whole list is replaced. Null or mismatched targets become empty references, so
            // the length and the positions match the input.
            f.setTargets = [set, selfMut, toRef](Component& c, const std::vector<Object*>& t) {
                V list;
                list.reserve(t.size());
                for (Object* o : t) list.push_back(toRef(o));
                set(selfMut(c), list);
            };
            f.copy = [get, set, self, selfMut, toRef](const Component& from, Component& to,
                                                      const ObjectRemap& remap) {
                // Works on its own copy of the list, so remapping leaves the source component's
                // references alone.
                V list = get(self(from));
                for (Ref<X>& r : list) {
                    Object* target = r.Get();
                    r = target ? toRef(remap.Map(target)) : Ref<X>();
                }
                set(selfMut(to), list);
            };
        }
        // Reference fields go through the file's mapper in both directions.
        auto one = [](const Ref<X>& r, FieldRefMapper* mapper) {
            Object* o = r.Get();
            return (mapper && o) ? mapper->WriteRef(o) : nlohmann::ordered_json();
        };
        if constexpr (Shape::kind == FieldKind::Reference) {
            f.toJson = [get, self, one](const Component& c, FieldRefMapper* mapper) {
                return one(get(self(c)), mapper);
            };
        } else {
            auto write = [one](const V& list, FieldRefMapper* mapper) {
                nlohmann::ordered_json array = nlohmann::ordered_json::array();
                // Items are appended to the underlying array, which is reserved for the full
                // length up front.
                auto& items = array.get_ref<nlohmann::ordered_json::array_t&>();
                items.reserve(list.size());
                for (const Ref<X>& r : list) items.push_back(one(r, mapper));
                return array;
            };
            // The view lets a long list be written without copying it first. A single reference
            // has no such path and is read through the getter.
            if (view) {
                f.toJson = [view, self, write](const Component& c, FieldRefMapper* mapper) {
                    return write(view(self(c)), mapper);
                };
            } else {
                f.toJson = [get, self, write](const Component& c, FieldRefMapper* mapper) {
                    return write(get(self(c)), mapper);
                };
            }
        }
        // Captures a copy of f.setTargets, so this has to come after the branches that assign it.
        // Going through that function gives loaded references the same type check as ones set by
        // code.
        f.fromJson = [setTargets = f.setTargets, kind = f.kind, fieldName = f.name](
                         Component& c, const nlohmann::json& j, FieldRefMapper* mapper) {
            // Without a mapper the references cannot be resolved, so the read fails and the field
            // keeps its present targets.
            if (!mapper) return false;
            // Tells the mapper which type the field wants. A result of another type is still
            // dropped later by the cast in toRef.
            const std::type_info& probe = typeid(X);
            std::vector<Object*> targets;
            if (kind == FieldKind::Reference) {
                targets.push_back(j.is_null() ? nullptr : mapper->ReadRef(j, probe));
            } else {
                if (!j.is_array()) {
                    LogFieldError(fieldName, "expected a list of references, got " + JsonInput::Excerpt(j));
                    return false;
                }
                for (const auto& item : j) {
                    // A null item keeps its place as an empty reference: a file list of four items
                    // gives four entries.
                    targets.push_back(item.is_null() ? nullptr : mapper->ReadRef(item, probe));
                }
            }
            setTargets(c, targets);
            return true;
        };
    }
    return f;
}

// Declared without a body, so an argument type that has no specialization below fails to compile.
template <class A>
struct MethodArgTraits;
// Stands for a method without an argument, so there is a kind but nothing to get.
template <>
struct MethodArgTraits<std::monostate> {
    static constexpr MethodArgKind kind = MethodArgKind::None;
};
template <>
struct MethodArgTraits<std::string> {
    static constexpr MethodArgKind kind = MethodArgKind::String;
    // Returns a reference into the MethodArg, which has to outlive its use.
    static const std::string& Get(const MethodArg& a) { return std::get<std::string>(a); }
};
template <>
struct MethodArgTraits<std::string_view> {
    static constexpr MethodArgKind kind = MethodArgKind::String;
    // The view points at the string stored in the MethodArg and is valid only while that string
    // exists and is unchanged.
    static std::string_view Get(const MethodArg& a) { return std::get<std::string>(a); }
};
template <>
struct MethodArgTraits<int> {
    static constexpr MethodArgKind kind = MethodArgKind::Int;
    // std::get throws std::bad_variant_access when another type is stored, so the caller has to
    // match the kind first. The string and bool forms behave alike.
    static int Get(const MethodArg& a) { return std::get<int>(a); }
};
template <>
struct MethodArgTraits<float> {
    static constexpr MethodArgKind kind = MethodArgKind::Float;
    static float Get(const MethodArg& a) {
        // A stored int is accepted for a float parameter, so 3 arrives as 3.0f. The int form does
        // not take a float in return.
        if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
        return std::get<float>(a);
    }
};
template <>
struct MethodArgTraits<bool> {
    static constexpr MethodArgKind kind = MethodArgKind::Bool;
    static bool Get(const MethodArg& a) { return std::get<bool>(a); }
};
template <class X>
struct MethodArgTraits<Ref<X>> {
    static constexpr MethodArgKind kind = MethodArgKind::Object;
    static Ref<X> Get(const MethodArg& a) {
        // Objects are stored as Ref<Object> whatever their type. One that is not an X arrives as
        // an empty reference, so the method has to expect that.
        return Ref<X>(dynamic_cast<X*>(std::get<Ref<Object>>(a).Get()));
    }
};
template <class X>
struct MethodArgTraits<X*> {
    static_assert(std::is_base_of_v<Object, X>, "pointer arguments must be engine objects");
    static constexpr MethodArgKind kind = MethodArgKind::Object;
    // The raw pointer is meant for the length of the call and keeps no Ref. It is null when the
    // stored reference is empty or its object is not an X.
    static X* Get(const MethodArg& a) { return dynamic_cast<X*>(std::get<Ref<Object>>(a).Get()); }
};

}  // namespace engine::detail
