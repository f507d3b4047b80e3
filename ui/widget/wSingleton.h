#pragma once
// Base of components of which a scene holds one: the instance is found in the
// loaded scenes, never made. The first instance created wins; a later one
// destroys its own scene object. Nothing is kept across scene loads: the
// claim reads as none once the scene's instance is gone. The claim is made
// by the engine before Awake (engine::AwakeBookkeeping), so subclasses
// override Awake without calling this class.

#include "engine/core/AwakeBookkeeping.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/SceneSingleton.h"
#include "engine/routine/MonoBehaviour.h"

template <class T>
class wSingleton : public engine::MonoBehaviour, public engine::AwakeBookkeeping {
public:
    // The live instance; when there is none, the first active T of the
    // loaded scenes (possibly none).
    static T* Instance() {
        if (T* claimed = engine::SceneSingleton<T>::Claimed()) return claimed;
        T* found = engine::FindObjectOfType<T>();
        if (found) engine::SceneSingleton<T>::Claim(found);
        return found;
    }

protected:
    void BeforeAwake() final {
        if (!engine::SceneSingleton<T>::Claim(static_cast<T*>(this)))
            engine::Destroy(gameObject());
    }
};
