/*
 * Each frame this reads the wheel's ground contact and compares the touched object with the
 * remembered target. When the object changes, the old target gets the exit call before the new one
 * gets the enter call. hasHit separates a held contact from a wheel in the air.
 */
#include "game/effects/WheelColiiderEnter.h"

#include "engine/physics/Collider.h"
#include "notify/NotificationNames.h"

namespace {

void Tell(engine::GameObject* to, const char* message) {
    if (to) to->SendMessage(message, engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace

void WheelColiiderEnter::Start() {
    wheel = GetComponent<engine::WheelCollider>();
    if (!wheel) {
        SetEnabled(false);
        return;
    }
    target = gameObject();
}

void WheelColiiderEnter::Update() {
    const engine::WheelCollider* w = wheel.Get();
    if (!w) return;
    engine::Collider* touched = w->GetGroundHit(hit) ? hit.collider() : nullptr;
    if (!touched) {
        if (hasHit) Tell(target.Get(), notify::methods::OnWheelHitExit);
        target = gameObject();
        hasHit = false;
        return;
    }
    engine::GameObject* g = touched->gameObject();
    if (g != target.Get()) {
        Tell(target.Get(), notify::methods::OnWheelHitExit);
        target = g;
        Tell(g, notify::methods::OnWheelHitEnter);
    } else if (!hasHit) {
        // Reached when the wheel lands on a collider of its own object, which is also the target
        // kept while nothing is touched.
        Tell(g, notify::methods::OnWheelHitEnter);
    }
    hasHit = true;
}
