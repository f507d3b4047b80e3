/*
 * Counts wheel contacts reported from outside and lets Update spend keeTime while at least one
 * wheel is on the item, then breaks it by switching renderers, not objects. A separate type only
 * logs what enters its volume.
 */
#include "game/hazards/CarItem.h"

#include "audiomanager/AudioManager.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "game/hazards/HazardNames.h"

namespace {

void ShowRenderer(engine::GameObject* go, bool shown) {
    if (!go) return;
    if (auto* r = go->GetComponent<engine::Renderer>()) r->SetEnabled(shown);
}

}  // namespace

void CarItem::Start() {
    ShowRenderer(breakState.Get(), false);
}

void CarItem::OnWheelHitEnter() {
    ++hitCount;
}

void CarItem::OnWheelHitExit() {
    if (hitCount > 0) --hitCount;
}

void CarItem::Update() {
    if (hasbreak || hitCount <= 0) return;
    // Time runs per frame, not per wheel, so four wheels break the item no sooner than one. With
    // 0.5 left and frames of 0.2 seconds it goes to 0.3, 0.1 and -0.1, and breaks on the third.
    keeTime -= engine::Time::deltaTime();
    if (keeTime >= 0.0f) return;
    hasbreak = true;
    engine::Transform* self = transform();
    self->SetPosition(self->position() - engine::Vector3(0.0f, 0.6f, 0.0f));
    ShowRenderer(breakState.Get(), true);
    ShowRenderer(normalState.Get(), false);
    if (engine::GameObject* broken = breakState.Get()) {
        engine::Transform* t = broken->transform();
        engine::Vector3 euler = t->eulerAngles();
        euler.y += static_cast<float>(engine::Random::Range(-20, 20));
        t->SetEulerAngles(euler);
    }
    audiomanager::AudioManager::PlaySound(hazard_names::ExploSmallSound);
    if (engine::ParticleSystem* p = par.Get()) p->Play();
}

void CubeRwst::OnTriggerEnter(engine::Collider* other) {
    if (other) engine::Debug::Log(other->gameObject()->name());
}
