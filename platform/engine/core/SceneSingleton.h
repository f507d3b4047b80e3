#pragma once
// One claimed instance of a component type per world: the helper behind
// every scene singleton (the widget manager, the message box, the game
// clock, the audio manager, the current dialog). The claim lives on the
// world, so a new world starts with none, and it is a handle, so it reads
// as none once its instance is destroyed. Claiming happens in the engine's
// bookkeeping before Awake (engine::AwakeBookkeeping) or when a lookup
// finds or makes the instance, never in a hook a subclass must call.

#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"

namespace engine {

// The claims of one world, by type.
class SingletonClaims {
public:
    Component* Get(std::type_index type) const {
        auto it = claims_.find(type);
        return it == claims_.end() ? nullptr : it->second.Get();
    }
    void Set(std::type_index type, Component* instance) { claims_[type] = Ref<Component>(instance); }
    void Clear(std::type_index type) { claims_.erase(type); }

private:
    std::unordered_map<std::type_index, Ref<Component>> claims_;
};

template <class T>
class SceneSingleton {
public:
    // The live claimed instance of the current world, or null.
    static T* Claimed() {
        World* world = World::Current();
        SingletonClaims* claims = world ? world->GetService<SingletonClaims>() : nullptr;
        return claims ? static_cast<T*>(claims->Get(typeid(T))) : nullptr;
    }
    // Claims for `candidate` unless a live instance holds the claim. True
    // when `candidate` holds it afterwards.
    static bool Claim(T* candidate) {
        if (T* holder = Claimed()) return holder == candidate;
        if (!candidate) return false;
        SingletonClaims* claims = CurrentService<SingletonClaims>("SceneSingleton");
        if (!claims) return false;
        claims->Set(typeid(T), candidate);
        return true;
    }
    // Makes `instance` the claimed one, whatever held the claim before (a
    // holder on its way out); null clears the claim.
    static void Set(T* instance) {
        if (!instance) {
            if (World* world = World::Current())
                if (auto* claims = world->GetService<SingletonClaims>()) claims->Clear(typeid(T));
            return;
        }
        if (SingletonClaims* claims = CurrentService<SingletonClaims>("SceneSingleton"))
            claims->Set(typeid(T), instance);
    }
    // Gives the claim up, when `instance` holds it.
    static void Release(const T* instance) {
        if (instance && Claimed() == instance) {
            if (SingletonClaims* claims = World::Current()->GetService<SingletonClaims>())
                claims->Clear(typeid(T));
        }
    }
};

}  // namespace engine
