#pragma once
// Base of everything attached to a GameObject. A component belongs to
// exactly one object for its whole life; the object owns it and the world
// drives its life cycle (Awake, OnEnable, OnDisable, OnDestroy) around the
// empty virtual hooks, so a subclass never has to call the base.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentTraits.h"
#include "engine/core/MethodArg.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class World;
class LifeCycle;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // A component's name and tag are those of its object.
    const std::string& GetName() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    Component* GetComponent(std::string_view typeName) const;

    void SendMessage(std::string_view methodName, const MethodArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessage(std::string_view methodName, SendMessageOptions options) const {
        SendMessage(methodName, {}, options);
    }
    void BroadcastMessage(std::string_view methodName, const MethodArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessageUpwards(std::string_view methodName, const MethodArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    // Life-cycle hooks. Awake runs once, the first time the object is active
    // in the hierarchy (whether or not the component is enabled); OnEnable
    // and OnDisable on each real change of "active and enabled"; OnDestroy
    // once, only for a component that had its Awake.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    const ComponentTraits& traits() const { return *traits_; }
    // True between OnEnable and OnDisable.
    bool IsLive() const { return live_; }
    bool HasAwoken() const { return awoken_; }

protected:
    // The component's own enabled flag. Behaviour exposes it as `enabled`;
    // engine components with an enabled flag of their own (colliders,
    // renderers) expose it the same way.
    bool enabledSelf() const { return enabledSelf_; }
    void SetEnabledSelf(bool enabled);

private:
    friend class GameObject;
    friend class World;
    friend class LifeCycle;
    friend class Cloner;
    friend class ObjectIndex;

    GameObject* gameObject_ = nullptr;
    const ComponentTraits* traits_ = nullptr;
    uint32_t worldIndex_ = 0;
    // Place in the world's find tables; serial 0 while not in them.
    uint64_t indexSerial_ = 0;
    uint32_t indexList_ = 0;
    uint32_t indexSlot_ = 0;
    bool enabledSelf_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool destroying_ = false;
    bool destroyHooked_ = false;
};

}  // namespace engine

// The forwarding templates above are defined with GameObject.
#include "engine/core/GameObject.h"
