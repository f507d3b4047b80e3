#pragma once
// Keeps its object across scene loads; sas() removes every "Tree" object
// that is active in the loaded scenes.

#include "engine/routine/MonoBehaviour.h"

class Dontde : public engine::MonoBehaviour {
public:
    void sas();

    void Start() override;
};
