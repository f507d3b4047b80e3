/*
 * Turns a key press into a delayed boarding or exit: Update picks a method name and hands it to
 * the fade, which calls DoRide or DoUnRide by that name later. The trigger callbacks keep the
 * candidate walker in people, and DoRide moves it to rider, so these two references decide which
 * key counts next. A completed change posts a notification carrying this trigger.
 */
#include "game/player/BoardingTrigger.h"

#include "audiomanager/AudioManager.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerNames.h"
#include "game/vehicle/VehicleController.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"
#include "ui/tween/FadeEffect.h"

namespace {

constexpr float kFadeSeconds = 1.0f;

// The tag is tested before the component; a tagged object without a Player gives null, so both
// trigger callbacks ignore it.
Player* WalkerOf(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(player_names::WalkerTag)) return nullptr;
    return other->GetComponent<Player>();
}

}  // namespace

void BoardingTrigger::Update() {
    if (!car) {
        if (!reported_)
            engine::Debug::LogError(name() + ": boarding trigger without a vehicle; it stays idle.");
        reported_ = true;
        return;
    }
    // V is refused while someone rides and C while nobody does. Nothing changes state here,
    // because the ride itself starts or ends only when the fade calls back.
    const char* call = nullptr;
    if (engine::Input::GetKeyDown(engine::KeyCode::V) && havePeople && people && !rider)
        call = notify::methods::DoRide;
    else if (engine::Input::GetKeyDown(engine::KeyCode::C) && rider)
        call = notify::methods::DoUnRide;
    if (!call) return;
    FadeEffect::DoFade(kFadeSeconds, gameObject(), call, 0.0f);
    audiomanager::AudioManager::PlaySound(player_names::RideSound, 1.0f);
}

void BoardingTrigger::SetCarUsable(bool on) {
    engine::GameObject* c = car.Get();
    if (auto* vc = c ? c->GetComponent<VehicleController>() : nullptr) vc->isCanUse = on;
}

void BoardingTrigger::Post(const char* name) {
    RideTable table{{player_names::RideCarKey, engine::Ref<engine::Component>(this)}};
    notify::NotificationCenter::DefaultCenter().PostNotification(this, name, table);
}

void BoardingTrigger::DoRide() {
    if (rider) return;
    Player* walker = people.Get();
    // A walker who stepped out while the screen went dark boards nothing:
    // the vehicle would otherwise drive with nobody in it, for good.
    if (!walker) {
        engine::Debug::Log(name() + ": the walker left the trigger before it went dark; nobody boards.");
        return;
    }
    SetCarUsable(true);
    rider = walker;
    // Cleared by hand because GetIn switches the walker's object off, and boarding should not rely
    // on an exit event.
    havePeople = false;
    people = nullptr;
    walker->GetIn();
    Post(notify::names::RideCar);
}

void BoardingTrigger::DoUnRide() {
    SetCarUsable(false);
    // The walker is put at this trigger's own position; with rider emptied, V works again once an
    // enter event fills people.
    if (Player* walker = rider.Get()) {
        rider = nullptr;
        walker->GetOut(transform()->position());
    }
    Post(notify::names::UnRideCar);
}

void BoardingTrigger::OnTriggerEnter(engine::Collider* other) {
    if (Player* walker = WalkerOf(other)) {
        havePeople = true;
        people = walker;
    }
}

void BoardingTrigger::OnTriggerExit(engine::Collider* other) {
    if (WalkerOf(other)) {
        havePeople = false;
        people = nullptr;
    }
}
