#pragma once
// Spins one rotor mesh about its own z axis at a rate that follows the
// rotor power of the helicopter on the root object; full speed comes at a
// power of 1/1.1. A rotor with no helicopter above it stays still.

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/helicopter/Helicopter.h"

class Airscrew : public engine::MonoBehaviour {
public:
    // Degrees per second at full power.
    float maxSpeed = 2000.0f;
    engine::Ref<Helicopter> helicopter;
    float nowSpeed = 0.0f;

    void Start() override;
    void Update() override;
};
