/*
 * Update turns power into spin: with the default maxSpeed a power of 0.5 gives 0.55 * 2000 = 1100
 * degrees per second.
 */
#include "game/helicopter/Airscrew.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

void Airscrew::Start() {
    helicopter = transform()->root()->GetComponent<Helicopter>();
}

void Airscrew::Update() {
    const Helicopter* h = helicopter.Get();
    if (!h) return;
    nowSpeed = engine::Mathf::Clamp(h->powerValue * 1.1f, 0.0f, 1.0f) * maxSpeed;
    transform()->Rotate(0.0f, 0.0f, nowSpeed * engine::Time::deltaTime());
}
