#pragma once
// A named node of a scene: tag, layer, its own active flag and the active
// state it has in the hierarchy, a Transform (or a subclass chosen at
// creation) and the components attached to it. It owns its components; its
// scene (through the World) owns it, and everyone else holds Ref<GameObject>.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentTraits.h"
#include "engine/core/MethodArg.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class Transform;
class World;

class GameObject : public Object {
public:
    // Makes an active root object with a plain Transform in `scene`, or in
    // the active scene when `scene` is not given or not loaded. Returns null
    // (with a logged error) when no World exists.
    static GameObject* Create(std::string name = "New Game Object", Scene scene = {});
    // As Create, with a Transform subclass (RectTransform for UI objects).
    template <class TTransform>
    static GameObject* Create(std::string name, Scene scene = {}) {
        return Create(std::move(name), TraitsOf<TTransform>(), scene);
    }
    static GameObject* Create(std::string name, const ComponentTraits& transformType,
                              Scene scene = {});
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    World* world() const { return world_; }
    Scene scene() const { return Scene(scene_); }

    // Renaming and retagging keep the world's find tables current.
    void SetName(std::string name) override;
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // 0..31; other values are refused with a logged error.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs Awake/OnEnable or OnDisable on the affected components at once.
    void SetActive(bool active);

    // Adds a T; Awake and OnEnable run before it returns when the object is
    // active in the hierarchy. A second Transform is refused (null).
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(TraitsOf<T>()));
    }
    Component* AddComponent(const ComponentTraits& type);
    // By registered type name; null with a logged error when unknown.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Into `out` (cleared first), so a caller that keeps its list between
    // calls allocates nothing.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    // Depth first, this object first; only objects active in the hierarchy
    // unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        FindInSubtree(
            includeInactive,
            [](const GameObject& go, void* out) {
                return (*static_cast<T**>(out) = go.GetComponent<T>()) != nullptr;
            },
            &found);
        return found;
    }
    // The first object of the subtree, in the order above, that `match`
    // accepts; null when none. Walks without allocating.
    const GameObject* FindInSubtree(bool includeInactive,
                                    bool (*match)(const GameObject&, void*), void* context) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* go : Subtree(includeInactive)) {
            for (const auto& c : go->components_) {
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            }
        }
        return out;
    }
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->parent()) {
            if (!includeInactive && !go->activeInHierarchy_) continue;
            if (T* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // By registered type name, matching the type and every type derived
    // from it.
    Component* GetComponent(std::string_view typeName) const;

    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAtIndex(int index) const;

    // Messages go to every component of an active object that has a
    // registered method of that name, disabled behaviours included.
    // RequireReceiver logs "SendMessage <name> has no receiver!" when none has.
    void SendMessage(std::string_view methodName, const MethodArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessage(std::string_view methodName, SendMessageOptions options) {
        SendMessage(methodName, {}, options);
    }
    // This object and all its active descendants.
    void BroadcastMessage(std::string_view methodName, const MethodArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // This object and its ancestors.
    void SendMessageUpwards(std::string_view methodName, const MethodArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // First active object of the loaded scenes with that name, in creation
    // order. A name with '/' is a path of child names; a leading '/' ties
    // its first step to a root object.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // The parent's object, or null for a root.
    GameObject* parent() const;
    // This object and its descendants depth first; inactive ones (and what
    // lies below them) only with includeInactive.
    std::vector<GameObject*> Subtree(bool includeInactive) const;
    bool IsDestroying() const { return destroying_; }

private:
    friend class World;
    friend class LifeCycle;
    friend class Transform;
    friend class Cloner;
    friend class ObjectIndex;

    GameObject() = default;

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    World* world_ = nullptr;
    std::string tag_ = "Untagged";
    uint32_t scene_ = 0;
    uint32_t worldIndex_ = 0;
    // Place in the world's find tables; serial 0 while not in them.
    uint64_t indexSerial_ = 0;
    uint32_t nameSlot_ = 0;
    uint32_t tagSlot_ = 0;
    uint8_t layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};

// Component's forwarding templates, now that GameObject is complete.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine

#include "engine/core/ObjectQueries.h"
