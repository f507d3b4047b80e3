#pragma once
// JSON forms of the engine's math types, as scene and template files store
// them: objects of named channels ({"x":1,"y":2,"z":3}, {"r":..,"a":..}).
// Reading also takes the short array form ([1,2,3]) and leaves missing
// channels at their defaults; a value of the wrong JSON type throws
// nlohmann::json::type_error, which field readers turn into a logged error.
// Writing fills plain and ordered JSON alike, channels in name order: the
// order a plain object keeps, so both print the same text.

#include <initializer_list>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

namespace detail {
// Reads channel `index` named `key` from an object or an array.
template <class V>
void ReadChannel(const nlohmann::json& j, const char* key, size_t index, V& out) {
    if (j.is_array()) {
        if (index < j.size()) out = j[index].get<V>();
        return;
    }
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "expected an object", &j);
    auto it = j.find(key);
    if (it != j.end()) out = it->template get<V>();
}

template <class J>
concept JsonValue = nlohmann::detail::is_basic_json<J>::value;

// An object of `channels`, given in name order, filled without look-ups.
template <JsonValue J, class V>
void WriteChannels(J& j, std::initializer_list<std::pair<const char*, V>> channels) {
    j = J::object();
    auto& members = j.template get_ref<typename J::object_t&>();
    // An ordered object is a list: reserved and appended to, as its emplace
    // would search it for each key first.
    if constexpr (requires { members.reserve(channels.size()); }) {
        members.reserve(channels.size());
        for (const auto& [key, value] : channels) members.emplace_back(key, J(value));
    } else {
        for (const auto& [key, value] : channels) members.emplace(key, J(value));
    }
}
}  // namespace detail

template <detail::JsonValue J>
void to_json(J& j, const Vector2& v) {
    detail::WriteChannels<J, float>(j, {{"x", v.x}, {"y", v.y}});
}
inline void from_json(const nlohmann::json& j, Vector2& v) {
    detail::ReadChannel(j, "x", 0, v.x);
    detail::ReadChannel(j, "y", 1, v.y);
}

template <detail::JsonValue J>
void to_json(J& j, const Vector3& v) {
    detail::WriteChannels<J, float>(j, {{"x", v.x}, {"y", v.y}, {"z", v.z}});
}
inline void from_json(const nlohmann::json& j, Vector3& v) {
    detail::ReadChannel(j, "x", 0, v.x);
    detail::ReadChannel(j, "y", 1, v.y);
    detail::ReadChannel(j, "z", 2, v.z);
}

template <detail::JsonValue J>
void to_json(J& j, const Vector4& v) {
    detail::WriteChannels<J, float>(j, {{"w", v.w}, {"x", v.x}, {"y", v.y}, {"z", v.z}});
}
inline void from_json(const nlohmann::json& j, Vector4& v) {
    detail::ReadChannel(j, "x", 0, v.x);
    detail::ReadChannel(j, "y", 1, v.y);
    detail::ReadChannel(j, "z", 2, v.z);
    detail::ReadChannel(j, "w", 3, v.w);
}

template <detail::JsonValue J>
void to_json(J& j, const Quaternion& q) {
    detail::WriteChannels<J, float>(j, {{"w", q.w}, {"x", q.x}, {"y", q.y}, {"z", q.z}});
}
inline void from_json(const nlohmann::json& j, Quaternion& q) {
    detail::ReadChannel(j, "x", 0, q.x);
    detail::ReadChannel(j, "y", 1, q.y);
    detail::ReadChannel(j, "z", 2, q.z);
    detail::ReadChannel(j, "w", 3, q.w);
}

template <detail::JsonValue J>
void to_json(J& j, const Color& c) {
    detail::WriteChannels<J, float>(j, {{"a", c.a}, {"b", c.b}, {"g", c.g}, {"r", c.r}});
}
inline void from_json(const nlohmann::json& j, Color& c) {
    detail::ReadChannel(j, "r", 0, c.r);
    detail::ReadChannel(j, "g", 1, c.g);
    detail::ReadChannel(j, "b", 2, c.b);
    detail::ReadChannel(j, "a", 3, c.a);
}

template <detail::JsonValue J>
void to_json(J& j, const Color32& c) {
    detail::WriteChannels<J, uint8_t>(j, {{"a", c.a}, {"b", c.b}, {"g", c.g}, {"r", c.r}});
}
inline void from_json(const nlohmann::json& j, Color32& c) {
    detail::ReadChannel(j, "r", 0, c.r);
    detail::ReadChannel(j, "g", 1, c.g);
    detail::ReadChannel(j, "b", 2, c.b);
    detail::ReadChannel(j, "a", 3, c.a);
}

template <detail::JsonValue J>
void to_json(J& j, const Rect& r) {
    detail::WriteChannels<J, float>(j, {{"height", r.height}, {"width", r.width}, {"x", r.x}, {"y", r.y}});
}
inline void from_json(const nlohmann::json& j, Rect& r) {
    detail::ReadChannel(j, "x", 0, r.x);
    detail::ReadChannel(j, "y", 1, r.y);
    detail::ReadChannel(j, "width", 2, r.width);
    detail::ReadChannel(j, "height", 3, r.height);
}

template <detail::JsonValue J>
void to_json(J& j, const Bounds& b) {
    detail::WriteChannels<J, Vector3>(j, {{"center", b.center}, {"extents", b.extents}});
}
inline void from_json(const nlohmann::json& j, Bounds& b) {
    detail::ReadChannel(j, "center", 0, b.center);
    detail::ReadChannel(j, "extents", 1, b.extents);
}

}  // namespace engine
