#pragma once
// Hides its object (the level page's skip offer) when the current level
// has no next level that could still be unlocked.

#include "engine/routine/MonoBehaviour.h"

class NextLevelIsUnlock : public engine::MonoBehaviour {
public:
    void CheckShow();

    void Start() override { CheckShow(); }
};
