#pragma once
// What the engine knows about a component class without it being
// registered: how to make one, its C++ type, and which per-frame hooks it
// overrides. AddComponent<T> and Instantiate use it, so unregistered test
// components still work; only components that override a per-frame hook
// ever sit in that phase's list.

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;
class Behaviour;
class Transform;

enum FramePhaseMask : uint8_t {
    kPhaseNone = 0,
    kPhaseFixedUpdate = 1 << 0,
    kPhaseUpdate = 1 << 1,
    kPhaseLateUpdate = 1 << 2,
};

struct ComponentTraits {
    // Null for abstract classes and classes without a default constructor.
    Component* (*make)() = nullptr;
    const std::type_info* type = nullptr;
    uint8_t phases = kPhaseNone;
    bool isTransform = false;
};

namespace detail {

// A class that does not redeclare a hook names the Behaviour member, whose
// pointer type is `void (Behaviour::*)()`. A hook redeclared as private is
// out of reach here, and counts as overridden.
#define ENGINE_DETAIL_OVERRIDES(Hook)                                          \
    template <class T>                                                         \
    constexpr bool Overrides##Hook() {                                         \
        if constexpr (!std::is_base_of_v<Behaviour, T>) {                      \
            return false;                                                      \
        } else if constexpr (requires { &T::Hook; }) {                         \
            return !std::is_same_v<decltype(&T::Hook), void (Behaviour::*)()>; \
        } else {                                                               \
            return true;                                                       \
        }                                                                      \
    }
ENGINE_DETAIL_OVERRIDES(FixedUpdate)
ENGINE_DETAIL_OVERRIDES(Update)
ENGINE_DETAIL_OVERRIDES(LateUpdate)
#undef ENGINE_DETAIL_OVERRIDES

template <class T>
Component* MakeComponent() {
    return new T();
}

template <class T>
constexpr ComponentTraits MakeTraits() {
    ComponentTraits traits;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        traits.make = &MakeComponent<T>;
    }
    traits.type = &typeid(T);
    traits.phases = static_cast<uint8_t>((OverridesFixedUpdate<T>() ? kPhaseFixedUpdate : 0) |
                                         (OverridesUpdate<T>() ? kPhaseUpdate : 0) |
                                         (OverridesLateUpdate<T>() ? kPhaseLateUpdate : 0));
    traits.isTransform = std::is_base_of_v<Transform, T>;
    return traits;
}

template <class T>
inline const ComponentTraits kTraits = MakeTraits<T>();

}  // namespace detail

// The traits of T; one object per type for the whole run.
template <class T>
const ComponentTraits& TraitsOf() {
    return detail::kTraits<T>;
}

}  // namespace engine
