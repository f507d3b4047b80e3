#pragma once
// Puts one random template of its list in its own place, at the top level
// of the scene, once when the scene starts, and then removes itself.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"

class ItemCreator : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> itemList;

    void Start() override;
};
