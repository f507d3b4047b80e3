/*
 * Turns typed calls into untyped ones: the Instantiate and find templates call plain functions in
 * detail and hand the result back as T. The Instantiate overloads differ in the InstantiateOptions
 * they fill in, while the finds take GameObjects from one function and components from another,
 * keyed by T. The free functions at the end forward to Object's static members.
 */
#pragma once
// The template halves of Object's static helpers (Destroy with a Ref,
// Instantiate, FindObjectsOfType) and the same helpers as free functions of
// namespace engine, for code outside the component classes.

#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectIndex.h"
#include "engine/core/Ref.h"

namespace engine {

// hasPose tells whether position and rotation are set; they point at the caller's values, so the
// options must not outlive the call.
struct InstantiateOptions {
    Transform* parent = nullptr;
    bool worldSpace = false;
    bool hasPose = false;
    const Vector3* position = nullptr;
    const Quaternion* rotation = nullptr;
};

namespace detail {
// Live objects of the current world in creation order.
std::vector<GameObject*> AllGameObjects(bool includeInactive);
std::vector<Component*> AllComponents(bool includeInactive);
// Through the world's find tables: live components of the classes that
// `matches` accepts, creation order.
std::vector<Component*> ComponentsMatching(std::type_index query, ObjectIndex::MatchFn matches,
                                           bool includeInactive, bool firstOnly);
// Its address serves as the MatchFn for the key typeid(T). The answer depends on the class of c
// alone, which lets the index test one component and apply the result to the whole class.
template <class T>
bool IsInstance(const Component* c) {
    return dynamic_cast<const T*>(c) != nullptr;
}
Object* InstantiateObject(const Object* original, const InstantiateOptions& options);

// Gives null when the copy was refused or is not a T, as the cast passes null through.
template <class T>
T* InstantiateAs(const T* original, const InstantiateOptions& options) {
    return dynamic_cast<T*>(InstantiateObject(original, options));
}
}  // namespace detail

template <class T>
void Object::Destroy(const Ref<T>& object, float delay) {
    // Get gives null once the object is gone, so the pointer overload receives null and not a
    // dangling pointer.
    Destroy(object.Get(), delay);
}
template <class T>
void Object::DestroyImmediate(const Ref<T>& object) {
    DestroyImmediate(object.Get());
}

template <class T>
T* Object::Instantiate(const T* original) {
    return detail::InstantiateAs(original, {});
}
template <class T>
T* Object::Instantiate(const Ref<T>& original) {
    return detail::InstantiateAs<T>(original.Get(), {});
}
template <class T>
T* Object::Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace) {
    InstantiateOptions options;
    options.parent = parent;
    options.worldSpace = instantiateInWorldSpace;
    return detail::InstantiateAs(original, options);
}
template <class T>
T* Object::Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                       Transform* parent) {
    InstantiateOptions options;
    options.parent = parent;
    options.hasPose = true;
    // Even temporaries passed by the caller live until the whole call has returned, so these
    // addresses hold during the copy.
    options.position = &position;
    options.rotation = &rotation;
    return detail::InstantiateAs(original, options);
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    if constexpr (std::is_base_of_v<GameObject, T>) {
        // No cast is made here, so T has to be GameObject itself and not a subclass.
        for (GameObject* go : detail::AllGameObjects(includeInactive)) out.push_back(go);
    } else {
        auto found =
            detail::ComponentsMatching(typeid(T), &detail::IsInstance<T>, includeInactive, false);
        out.reserve(found.size());
        // A checked cast also reaches a T that is not derived from Component, such as an interface
        // the component implements, where a static cast would not compile.
        for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
    }
    return out;
}
template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    if constexpr (std::is_base_of_v<GameObject, T>) {
        auto all = detail::AllGameObjects(includeInactive);
        // Creation order puts the oldest object in front.
        return all.empty() ? nullptr : all.front();
    } else {
        auto found =
            detail::ComponentsMatching(typeid(T), &detail::IsInstance<T>, includeInactive, true);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }
}

// Free forms of the same helpers.
inline void Destroy(const Object* object, float delay = 0.0f) {
    Object::Destroy(object, delay);
}
template <class T>
void Destroy(const Ref<T>& object, float delay = 0.0f) {
    Object::Destroy(object.Get(), delay);
}
inline void DestroyImmediate(const Object* object) {
    Object::DestroyImmediate(object);
}
template <class T>
void DestroyImmediate(const Ref<T>& object) {
    Object::DestroyImmediate(object.Get());
}
inline void DontDestroyOnLoad(const Object* object) {
    // Ref does not convert to a pointer by itself, so a holder of one passes Get().
    Object::DontDestroyOnLoad(object);
}
template <class T>
T* Instantiate(const T* original) {
    return Object::Instantiate(original);
}
template <class T>
T* Instantiate(const Ref<T>& original) {
    return Object::Instantiate(original);
}
template <class T>
T* Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace = false) {
    return Object::Instantiate(original, parent, instantiateInWorldSpace);
}
template <class T>
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr) {
    return Object::Instantiate(original, position, rotation, parent);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    // T appears in no parameter, so the caller has to name it.
    return Object::FindObjectsOfType<T>(includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Object::FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
