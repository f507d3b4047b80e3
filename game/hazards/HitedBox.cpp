/*
 * Start puts the crate's body to sleep, and a sighting by a camera or the player's hit sets it
 * going. A crate without a rigid body turns idle in Start, and the other two callbacks then return
 * at once.
 */
#include "game/hazards/HitedBox.h"

#include "audiomanager/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "game/objects/LevelObjectNames.h"

void HitedBox::Start() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body) {
        engine::Debug::LogError("HitedBox " + gameObject()->name() + ": no rigid body; the crate stays idle.");
        idle_ = true;
        return;
    }
    gameObject()->SetName(level_names::Good);
    body->Sleep();
}

void HitedBox::OnBecameVisible() {
    if (idle_ || !isWakeWhenShow) return;
    if (auto* body = GetComponent<engine::Rigidbody>()) body->WakeUp();
}

void HitedBox::OnCollisionEnter(const engine::Collision& collision) {
    if (idle_ || hasDestroy) return;
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(level_names::PlayerTag)) return;
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body) return;
    audiomanager::AudioManager::PlaySound(soundName);
    engine::Object::Destroy(gameObject(), 5.0f);
    // Later contacts stop at this flag, so the sound and the throw happen once.
    hasDestroy = true;
    if (!addForce) return;
    // With the default 50 the upward impulse falls between 1000 and 1500, and each torque
    // component between 2500 and 5000.
    const float p = powerScale;
    body->AddForce(0.0f, engine::Random::Range(20.0f * p, 30.0f * p), 0.0f, engine::ForceMode::Impulse);
    // Raised before the torque below, because the body clamps its spin to this limit.
    body->SetMaxAngularVelocity(100.0f);
    body->SetDrag(0.6f);
    // Drawn one after another, x first, so a seeded run spins the same way.
    const float x = engine::Random::Range(50.0f * p, 100.0f * p);
    const float y = engine::Random::Range(50.0f * p, 100.0f * p);
    const float z = engine::Random::Range(50.0f * p, 100.0f * p);
    body->AddTorque(x, y, z, engine::ForceMode::Impulse);
}
