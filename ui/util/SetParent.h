#pragma once
// Takes its object out of its hierarchy before the first frame, making it
// a top-level object of the scene with its world pose kept.

#include "engine/routine/MonoBehaviour.h"

class SetParent : public engine::MonoBehaviour {
protected:
    void Start() override { transform()->SetParent(nullptr, true); }
};
