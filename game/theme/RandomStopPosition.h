#pragma once
// Keeps one random stop of its list when it is created, moved to the top
// level of the scene and switched on; the other stops are destroyed.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"

class RandomStopPosition : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> stopPoints;

    void Awake() override;
};
