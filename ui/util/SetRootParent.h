#pragma once
// Takes its object out of its hierarchy as soon as it is created, making
// it a top-level object of the scene with its world pose kept.

#include "engine/routine/MonoBehaviour.h"

class SetRootParent : public engine::MonoBehaviour {
protected:
    void Awake() override { transform()->SetParent(nullptr, true); }
};
