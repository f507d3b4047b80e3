#pragma once
// Mirrors one object's own active flag onto two lists of objects: the
// first follows it, the second takes the opposite. Objects already in the
// wanted state are left alone.

#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"

class ActiveTrack : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> detectItem;
    std::vector<engine::Ref<engine::GameObject>> sameActiveItems;
    std::vector<engine::Ref<engine::GameObject>> inverseActiveItems;

    void CheckActive();

protected:
    void Awake() override {
        if (enabled()) CheckActive();
    }
    void Update() override { CheckActive(); }
};
