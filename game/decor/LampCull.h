#pragma once
// A street lamp whose projected light shines only while a camera sees the
// lamp: off from the start, on when it comes into view, off again when it
// leaves every view.

#include "engine/core/Ref.h"
#include "engine/render/Projector.h"
#include "engine/routine/MonoBehaviour.h"

class LampCull : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Projector> light;

    void Start() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};
