/*
 * Moves the sprite's alpha toward 1 or 0 each frame according to the two driving axes.
 */
#include "game/effects/BackLight.h"

#include "controls/VirtualInput.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

void BackLight::Start() {
    sprender = GetComponent<engine::SpriteRenderer>();
}

void BackLight::Update() {
    engine::SpriteRenderer* sprite = sprender.Get();
    if (!sprite) return;
    const float h = controls::VirtualInput::GetAxis("Horizontal");
    // Both comparisons are strict, so centred steering lights neither side.
    const bool steered = isRight ? h > 0.0f : h < 0.0f;
    const float goal = controls::VirtualInput::GetAxis("Vertical") != 0.0f && steered ? 1.0f : 0.0f;
    // At a 0.02 s frame this closes a tenth of the remaining gap: 0, 0.1, 0.19.
    sprite->color.a = engine::Mathf::Lerp(sprite->color.a, goal, engine::Time::deltaTime() * 5.0f);
}
