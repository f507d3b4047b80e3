#pragma once
// The first level's tutorial pictures. A TipTrigrt zone builds its tip the
// first time anything touches it on level 1; the Tip freezes the game and,
// from one second on, closes at the next tap and lets the game run again.

#include <string>

#include "engine/routine/MonoBehaviour.h"

class Tip : public engine::MonoBehaviour {
public:
    // The tip may be closed.
    bool readOver = false;

    void Awake() override;
    void Update() override;
};

class TipTrigrt : public engine::MonoBehaviour {
public:
    // Stored template of the tip to show.
    std::string tip;

    void OnTriggerEnter(engine::Collider* other) override;
};
