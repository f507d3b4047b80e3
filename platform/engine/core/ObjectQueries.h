#pragma once
// The template halves of Object's static helpers (Destroy with a Ref,
// Instantiate, FindObjectsOfType) and the same helpers as free functions of
// namespace engine, for code outside the component classes.

#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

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
Object* InstantiateObject(const Object* original, const InstantiateOptions& options);

template <class T>
T* InstantiateAs(const T* original, const InstantiateOptions& options) {
    return dynamic_cast<T*>(InstantiateObject(original, options));
}
}  // namespace detail

template <class T>
void Object::Destroy(const Ref<T>& object, float delay) {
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
    options.position = &position;
    options.rotation = &rotation;
    return detail::InstantiateAs(original, options);
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    if constexpr (std::is_base_of_v<GameObject, T>) {
        for (GameObject* go : detail::AllGameObjects(includeInactive)) out.push_back(go);
    } else {
        for (Component* c : detail::AllComponents(includeInactive)) {
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
    }
    return out;
}
template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    if constexpr (std::is_base_of_v<GameObject, T>) {
        auto all = detail::AllGameObjects(includeInactive);
        return all.empty() ? nullptr : all.front();
    } else {
        for (Component* c : detail::AllComponents(includeInactive)) {
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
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
    return Object::FindObjectsOfType<T>(includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Object::FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
