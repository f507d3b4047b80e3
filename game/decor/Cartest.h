#pragma once
// A scrolling texture (a conveyor, a flowing sign): the main texture's
// horizontal offset runs up at `speed` per second and jumps back to 0 once
// it passes 1.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/routine/MonoBehaviour.h"

class Cartest : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Material> material;
    float speed = 1.0f;
    engine::Vector2 nowoffset;

    void Update() override;
};
