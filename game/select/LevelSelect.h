#pragma once
// The level page: a grid of the chosen map's levels in key-list order,
// each locked or showing its stars. A map without levels shows no button.

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/select/LevelListMaker.h"

class LevelSelect : public engine::MonoBehaviour {
public:
    engine::Ref<LevelListMaker> maker;

    void Back();

    void Start() override;
};
