/*
 * Picks one conversion per C++ type at compile time and recurses through containers down to
 * scalars, text or a field map. ReadValue fills containers in temporaries and moves them out only
 * once every element has been read, while the ReadContext handed down gathers the problems and
 * their paths. WriteValue goes the other way and builds ordered JSON. FieldMap is only declared
 * here, so code that converts a mapped type must also see its definition.
 */
#pragma once
// The conversions between JSON values and C++ values that every mapping
// uses: flags, numbers (range-checked), text, enumerations (by number),
// optionals, vectors, text-keyed maps, JSON values kept as they are, and
// any type with a field map. Reading is strict by kind; text reaches a
// non-text field only through an importer (see Importers).

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/text/JsonInput.h"
#include "json/Importers.h"
#include "json/ReadContext.h"

namespace jsonmap {

template <class T>
class FieldMap;

// Specialise Fields<T> with `static const FieldMap<T>& Get()` to map a type
// you cannot change; your own types may instead offer a static
// `JsonFields()` returning their map.
template <class T>
struct Fields {};

// The return type must match exactly: a map returned by value does not count, nor does a
// JsonFields() inherited from a mapped base, since that one returns the base's FieldMap.
template <class T>
concept HasMemberFields = requires {
    { T::JsonFields() } -> std::same_as<const FieldMap<T>&>;
};
template <class T>
concept HasFieldsTrait = requires {
    { Fields<T>::Get() } -> std::same_as<const FieldMap<T>&>;
};
template <class T>
concept Mapped = HasMemberFields<T> || HasFieldsTrait<T>;

template <Mapped T>
const FieldMap<T>& FieldsOf() {
    if constexpr (HasMemberFields<T>)
        return T::JsonFields();
    else
        return Fields<T>::Get();
}

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

template <class T>
struct IsShared : std::false_type {};
template <class E>
struct IsShared<std::shared_ptr<E>> : std::true_type {};

template <class T>
struct IsTextMap : std::false_type {};
template <class E, class C, class A>
struct IsTextMap<std::map<std::string, E, C, A>> : std::true_type {};
template <class E, class H, class Q, class A>
struct IsTextMap<std::unordered_map<std::string, E, H, Q, A>> : std::true_type {};

template <class T>
struct IsJson : std::false_type {};
template <>
struct IsJson<nlohmann::json> : std::true_type {};
template <>
struct IsJson<nlohmann::ordered_json> : std::true_type {};

template <class J>
std::string KindMismatch(const char* expected, const J& j) {
    std::string message = "expected ";
    message += expected;
    message += ", found ";
    message += j.type_name();
    return message;
}

// `j` must be text, because get_ref throws on any other kind; the callers test is_string() first.
// If an integer importer refuses "12x", the problem reads: cannot import "12x" as an integer. With
// no importer it reads: expected an integer, found string.
template <class V, class J>
bool ImportText(const J& j, V& out, ReadContext& ctx, const char* expected) {
    const Importers* importers = ctx.importers();
    if (importers && importers->Has<V>()) {
        const std::string& text = j.template get_ref<const std::string&>();
        if (importers->Import(text, out)) return true;
        ctx.Problem("cannot import \"" + text + "\" as " + expected);
        return false;
    }
    ctx.Problem(KindMismatch(expected, j));
    return false;
}

template <class V, class J>
bool ReadInteger(const J& j, V& out, ReadContext& ctx) {
    // Unsigned comes first because is_number_integer() is also true for unsigned numbers, and
    // reading 18446744073709551615 as int64_t would give -1.
    if (j.is_number_unsigned()) {
        auto value = j.template get<uint64_t>();
        if (std::in_range<V>(value)) {
            out = static_cast<V>(value);
            return true;
        }
    } else if (j.is_number_integer()) {
        auto value = j.template get<int64_t>();
        if (std::in_range<V>(value)) {
            out = static_cast<V>(value);
            return true;
        }
    } else if (j.is_number_float()) {
        // 3.0 is a fine integer; 3.5 and 1e30 are not.
        // The exact check: V's maximum rounded to a double is 2^63 or 2^64
        // for 64-bit types, which such a type does not hold.
        double value = j.template get<double>();
        if (engine::JsonInput::WholeNumberFits<V>(value)) {
            out = static_cast<V>(value);
            return true;
        }
    } else if (j.is_string()) {
        return ImportText(j, out, ctx, "an integer");
    } else {
        ctx.Problem(KindMismatch("an integer", j));
        return false;
    }
    // Reached by every number that did not fit, fractions included: 300 for a uint8_t and 3.5 for
    // an int end in the same wording.
    ctx.Problem("number " + engine::JsonInput::Excerpt(j) + " is out of range");
    return false;
}

}  // namespace detail

// Reads `j` into `out`. On a problem `out` keeps its value, the problem is
// recorded in `ctx` and the result is false. JSON null leaves `out` as it
// is (except for optionals, which it empties) and is no problem.
template <class V, class J>
bool ReadValue(const J& j, V& out, ReadContext& ctx);

template <class V>
nlohmann::ordered_json WriteValue(const V& value);

// Shortest decimal text that reads back as the same float, as a double, so
// that 0.1f is written as 0.1 and not 0.10000000149011612.
inline double FloatForJson(float value) {
    // Infinity and NaN have no JSON number; they pass through unchanged and nlohmann's dump writes
    // them as null.
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = static_cast<double>(value);
    if (ec == std::errc()) std::from_chars(buffer, end, widened);
    return widened;
}

// The order of the branches matters. Optionals, shared records and raw JSON deal with null
// themselves and so precede the general null test; bool precedes the integral branch because
// std::is_integral_v is true for it as well.
template <class V, class J>
bool ReadValue(const J& j, V& out, ReadContext& ctx) {
    if constexpr (detail::IsOptional<V>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        // Reading goes into a copy of the present content, or into a default value when there is
        // none, so a failed read leaves the optional as it was.
        typename V::value_type value = out.value_or(typename V::value_type{});
        if (!ReadValue(j, value, ctx)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (detail::IsShared<V>::value) {
        // A shared record: null is none, anything else a fresh record.
        if (j.is_null()) {
            out.reset();
            return true;
        }
        // Other holders of the old record see no change, since the pointer is replaced and the
        // record it pointed to is not written to.
        auto value = std::make_shared<typename V::element_type>();
        if (!ReadValue(j, *value, ctx)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (detail::IsJson<V>::value) {
        // A null is stored as a JSON null here. The conversion also covers json into ordered_json
        // and back.
        out = V(j);
        return true;
    } else {
        if (j.is_null()) {
            constexpr bool scalar = std::is_arithmetic_v<V> || std::is_enum_v<V>;
            // Strict mode concerns scalars only: null for text, a list or a map still succeeds and
            // leaves the old contents, unlike [] or {}, which empty the container.
            if (scalar && ctx.strictNull()) {
                ctx.Problem("null is not a value here");
                return false;
            }
            return true;
        }
        if constexpr (std::is_same_v<V, bool>) {
            if (j.is_boolean()) {
                out = j.template get<bool>();
                return true;
            }
            // Numbers reach a flag only through an integer importer; without one, 1 is reported as
            // "expected a flag, found number". 1.0 is stored as a float and is refused either way.
            if (j.is_number_integer() && ctx.importers() &&
                ctx.importers()->template HasFromInteger<bool>()) {
                // Unsigned values above the int64_t maximum are capped, so 18446744073709551615
                // reaches the importer as 9223372036854775807 and not as -1; the problem text
                // shows the capped number too.
                int64_t raw = j.is_number_unsigned()
                                  ? static_cast<int64_t>(std::min<uint64_t>(
                                        j.template get<uint64_t>(),
                                        static_cast<uint64_t>(std::numeric_limits<int64_t>::max())))
                                  : j.template get<int64_t>();
                if (ctx.importers()->ImportInteger(raw, out)) return true;
                ctx.Problem("cannot import " + std::to_string(raw) + " as a flag");
                return false;
            }
            if (j.is_string()) return detail::ImportText(j, out, ctx, "a flag");
            ctx.Problem(detail::KindMismatch("a flag", j));
            return false;
        } else if constexpr (std::is_enum_v<V>) {
            using U = std::underlying_type_t<V>;
            // Text is handled before ReadInteger because importers are looked up by type: from
            // there it would be the underlying integer's importer and not the enumeration's.
            if (j.is_string()) return detail::ImportText(j, out, ctx, "an enumeration value");
            U raw = static_cast<U>(out);
            // The range check is that of the underlying type; whether the number matches a named
            // enumerator is not tested. A bad number leaves `out` alone, as only `raw` was passed.
            if (!detail::ReadInteger(j, raw, ctx)) return false;
            out = static_cast<V>(raw);
            return true;
        } else if constexpr (std::is_integral_v<V>) {
            return detail::ReadInteger(j, out, ctx);
        } else if constexpr (std::is_floating_point_v<V>) {
            if (j.is_number()) {
                out = static_cast<V>(j.template get<double>());
                return true;
            }
            if (j.is_string()) return detail::ImportText(j, out, ctx, "a number");
            ctx.Problem(detail::KindMismatch("a number", j));
            return false;
        } else if constexpr (std::is_same_v<V, std::string>) {
            if (j.is_string()) {
                out = j.template get<std::string>();
                return true;
            }
            ctx.Problem(detail::KindMismatch("text", j));
            return false;
        } else if constexpr (detail::IsVector<V>::value) {
            // Text counts as a list only if an importer is registered for this exact vector type;
            // one for its elements is not enough.
            if (j.is_string() && ctx.importers() && ctx.importers()->template Has<V>())
                return detail::ImportText(j, out, ctx, "an array");
            if (!j.is_array()) {
                ctx.Problem(detail::KindMismatch("an array", j));
                return false;
            }
            // All or nothing: a list with one bad element keeps its old
            // contents rather than turning up shorter than written.
            V values;
            values.reserve(j.size());
            bool ok = true;
            // The loop goes on after a bad element so that one pass reports them all: ["a", 1,
            // "b"] read as integers without an importer records problems at [0] and [2].
            for (size_t i = 0; i < j.size(); ++i) {
                ReadContext::Scope scope(ctx, i);
                typename V::value_type element{};
                // An accepted null leaves the fresh default in place: [1, null, 3] becomes 1, 0, 3
                // for integers, but fails in strict mode.
                if (!ReadValue(j[i], element, ctx)) {
                    ok = false;
                    continue;
                }
                values.push_back(std::move(element));
            }
            if (!ok) return false;
            out = std::move(values);
            return true;
        } else if constexpr (detail::IsTextMap<V>::value) {
            if (!j.is_object()) {
                ctx.Problem(detail::KindMismatch("an object", j));
                return false;
            }
            V values;
            bool ok = true;
            for (auto it = j.begin(); it != j.end(); ++it) {
                ReadContext::Scope scope(ctx, it.key());
                typename V::mapped_type element{};
                if (!ReadValue(it.value(), element, ctx)) {
                    ok = false;
                    continue;
                }
                values.emplace(it.key(), std::move(element));
            }
            if (!ok) return false;
            out = std::move(values);
            return true;
        } else if constexpr (Mapped<V>) {
            return FieldsOf<V>().Read(j, out, ctx);
        } else {
            // The condition depends on V, so it is evaluated only when this branch is chosen for a
            // type, and it stops the build there.
            static_assert(sizeof(V) == 0, "no JSON mapping for this type");
        }
    }
}

template <class V>
nlohmann::ordered_json WriteValue(const V& value) {
    if constexpr (detail::IsOptional<V>::value || detail::IsShared<V>::value) {
        return value ? WriteValue(*value) : nlohmann::ordered_json(nullptr);
    } else if constexpr (detail::IsJson<V>::value) {
        return nlohmann::ordered_json(value);
    } else if constexpr (std::is_same_v<V, bool>) {
        return nlohmann::ordered_json(value);
    } else if constexpr (std::is_enum_v<V>) {
        return nlohmann::ordered_json(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_integral_v<V>) {
        return nlohmann::ordered_json(value);
    } else if constexpr (std::is_same_v<V, float>) {
        return nlohmann::ordered_json(FloatForJson(value));
    } else if constexpr (std::is_floating_point_v<V>) {
        return nlohmann::ordered_json(static_cast<double>(value));
    } else if constexpr (std::is_same_v<V, std::string>) {
        return nlohmann::ordered_json(value);
    } else if constexpr (detail::IsVector<V>::value) {
        // Starting from array() makes an empty vector come out as []; a default-constructed value
        // would be null.
        auto array = nlohmann::ordered_json::array();
        for (const auto& element : value) array.push_back(WriteValue(element));
        return array;
    } else if constexpr (detail::IsTextMap<V>::value) {
        auto object = nlohmann::ordered_json::object();
        // ordered_json appends new keys, so members follow the map's own iteration order: sorted
        // by key for a std::map with the default comparison, unspecified for an unordered_map.
        for (const auto& [key, element] : value) object[key] = WriteValue(element);
        return object;
    } else if constexpr (Mapped<V>) {
        return FieldsOf<V>().Write(value);
    } else {
        static_assert(sizeof(V) == 0, "no JSON mapping for this type");
    }
}

}  // namespace jsonmap
