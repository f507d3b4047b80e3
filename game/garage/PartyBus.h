#pragma once
// Sits on a showroom model and paints it from its vehicle record: the body
// by the chosen paint's texture (or colour), the wheels by the chosen wheel
// set's texture, once when made and whenever the garage reports a change.

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/routine/MonoBehaviour.h"

class PartyBus : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Material> body;
    engine::Ref<engine::Material> wheel;
    std::string CarName = "car1";
    bool useBodyTex = true;

    void Start() override;
    void FreashPartyBusSurface();
};
