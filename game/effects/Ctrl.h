#pragma once
// A test body: gives its rigid body a start velocity of (10, 0, 0).

#include "engine/routine/MonoBehaviour.h"

class Ctrl : public engine::MonoBehaviour {
public:
    void Start() override;
};
