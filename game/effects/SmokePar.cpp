/*
 * Stops the smoke while the object moves faster than kFastest and otherwise restores the emission
 * rate read at start.
 */
#include "game/effects/SmokePar.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace {
constexpr float kFastest = 5.0f;
}

void SmokePar::Start() {
    if (!smoke) smoke = GetComponent<engine::ParticleSystem>();
    // Without this, the first frame would measure a jump from the default position.
    oldPosition = transform()->position();
    if (const engine::ParticleSystem* s = smoke.Get()) startemis = s->emission.rateOverTime;
}

void SmokePar::Update() {
    const float dt = engine::Time::deltaTime();
    // A paused clock gives frames of no time: no speed can be measured.
    if (dt <= 0.0f) return;
    const engine::Vector3 p = transform()->position();
    // Moving 0.2 units in 0.02 s gives speed 10, which stops the smoke; at exactly 5 it still
    // flows.
    speed = (p - oldPosition).magnitude() / dt;
    oldPosition = p;
    if (engine::ParticleSystem* s = smoke.Get()) s->emission.rateOverTime = speed > kFastest ? 0.0f : startemis;
}
