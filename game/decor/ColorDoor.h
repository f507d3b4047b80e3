#pragma once
// Scenery whose colour never rests. ColorDoor cycles its own material
// through half-strength red, green and yellow, 0.3 s each, restarting;
// LightChange swings its light through red, green and blue, 0.5 s each,
// back and forth; Pai pulses its material to half-strength white and back
// every 0.8 s, eased in and out.

#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/routine/MonoBehaviour.h"

class ColorDoor : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Material> mat;

    void Start() override;
};

class LightChange : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Light> slight;

    void Start() override;
};

class Pai : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Material> mat;
    // Editor drawing of its spot; reset with the game's statics.
    static bool show;

    void Start() override;
};
