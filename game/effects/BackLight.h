#pragma once
// A side light sprite of a vehicle: it fades in while the vehicle is driven
// ("Vertical" not 0) and steered to its side, and out otherwise.

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/MonoBehaviour.h"

class BackLight : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SpriteRenderer> sprender;
    bool isRight = false;

    void Start() override;
    void Update() override;
};
