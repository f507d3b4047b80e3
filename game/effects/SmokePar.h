#pragma once
// Exhaust smoke that only shows while its emitter moves slowly (at most
// 5 m/s): faster, the emission stops; the rate set in the scene comes back
// once it slows. A frame of no time measures nothing and changes nothing.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/MonoBehaviour.h"

class SmokePar : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ParticleSystem> smoke;
    // Metres per second, measured.
    float speed = 0.0f;
    // Particles per second, as the scene set it.
    float startemis = 0.0f;
    engine::Vector3 oldPosition;

    void Start() override;
    void Update() override;
};
