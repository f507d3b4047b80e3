/*
 * Runs the collapse as a chain of delayed calls: OnTriggerEnter starts the shaking and schedules
 * Breaked, which frees the pieces and schedules SetAcitve. The flag hasTouched lets the chain
 * start once, and idle_, set by Start, keeps it from starting at all.
 */
#include "game/hazards/BreakBridge.h"

#include <string>

#include "audiomanager/AudioManager.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "game/hazards/HazardNames.h"
#include "game/objects/LevelObjectNames.h"
#include "tween/TransformShortcuts.h"
#include "tween/Tweening.h"

// The first bad piece ends the check. An empty list passes, and the deck then breaks without
// pieces.
void BreakBridge::Start() {
    for (size_t i = 0; i < bodys.size(); ++i) {
        engine::GameObject* piece = bodys[i].Get();
        if (!piece || !piece->GetComponent<engine::Rigidbody>()) {
            engine::Debug::LogError("BreakBridge " + gameObject()->name() + ": piece " + std::to_string(i) +
                                    " has no rigid body; the bridge stays idle.");
            idle_ = true;
            return;
        }
    }
}

void BreakBridge::OnTriggerEnter(engine::Collider* other) {
    if (idle_ || hasTouched || !other) return;
    // Tag and name are read from the root, because the collider may sit on a child of the vehicle.
    // The name test accepts "woodroad" anywhere in the name, in lower case only.
    engine::GameObject* root = other->transform()->root()->gameObject();
    if (!root->CompareTag(level_names::PlayerTag)) return;
    if (root->name().find(hazard_names::WoodRoad) != std::string::npos) return;
    tween::ShakeSettings shake;
    // 100 seconds far outlasts the default breakTime of 2, so the shaking goes on until Breaked
    // kills it, and without a fade it keeps its strength.
    shake.duration = 100.0f;
    shake.strength = engine::Vector3(0.1f, 0.1f, 0.1f);
    shake.vibrato = 3;
    shake.randomness = 90.0f;
    shake.fadeOut = false;
    for (const auto& ref : bodys)
        if (engine::GameObject* piece = ref.Get()) tween::ShakePosition(piece->transform(), shake);
    hasTouched = true;
    Invoke(hazard_names::Breaked, breakTime);
    audiomanager::AudioManager::PlaySound(hazard_names::RockStartBreakSound);
}

void BreakBridge::Breaked() {
    if (idle_) return;
    if (auto* deck = GetComponent<engine::Collider>()) deck->SetIsTrigger(true);
    gameObject()->SetLayer(0);
    gameObject()->SetTag(level_names::PlayerTag);
    audiomanager::AudioManager::PlaySound(hazard_names::RockBreakedSound);
    for (const auto& ref : bodys) {
        engine::GameObject* piece = ref.Get();
        if (!piece) continue;
        // The tween must go before the body is freed, or it would keep writing positions against
        // the physics; false leaves the piece where it is.
        tween::Kill(engine::Ref<engine::Object>(piece->transform()), false);
        auto* body = piece->GetComponent<engine::Rigidbody>();
        if (!body) continue;
        body->SetIsKinematic(false);
        const int x = engine::Random::Range(-10, 10);
        // The range ends at 0, so the throw never points upwards.
        const int y = engine::Random::Range(-10, 0);
        const int z = engine::Random::Range(-10, 10);
        body->AddForce(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                       engine::ForceMode::Impulse);
        body->SetMaxAngularVelocity(100.0f);
        body->SetDrag(0.6f);
        const int ax = engine::Random::Range(30, 50);
        const int ay = engine::Random::Range(30, 50);
        const int az = engine::Random::Range(30, 50);
        body->AddTorque(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(az),
                        engine::ForceMode::Impulse);
    }
    Invoke(hazard_names::SetAcitve, 3.0f);
}

void BreakBridge::SetAcitve() {
    gameObject()->SetActive(false);
}
