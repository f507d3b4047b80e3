#pragma once
// Base of components of which a scene holds one: the instance is found in the
// loaded scenes, never made. The first instance created wins; a later one
// destroys its own scene object. Nothing is kept across scene loads: the
// handle reads as none once the scene's instance is gone.

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/ObjectQueries.h"

template <class T>
class wSingleton : public engine::MonoBehaviour {
public:
    // The live instance; when there is none, the first active T of the
    // loaded scenes (possibly none).
    static T* Instance() {
        if (!m_instance) m_instance = engine::FindObjectOfType<T>();
        return m_instance.Get();
    }

    // The creation handler.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!m_instance) {
            m_instance = self;
        } else if (m_instance.Get() != self) {
            engine::Destroy(gameObject());
        }
    }

private:
    static inline engine::Ref<T> m_instance;
};
