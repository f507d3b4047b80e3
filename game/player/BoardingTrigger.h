#pragma once
// What the two boarding triggers share: a trigger volume at a vehicle that
// counts the walker standing in it. V, while the walker stands in it, fades
// the screen and boards the vehicle at full black; C, while this trigger's
// vehicle is ridden, gets the walker out beside the trigger. Each press
// plays the "Ride" sound; a press during a running fade still sounds but
// the overlay drops it. A walker who has left the trigger by full black
// boards nothing. Without a vehicle it logs once and stays idle.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/player/Player.h"

class BoardingTrigger : public engine::MonoBehaviour {
public:
    // The vehicle to board, carrying a VehicleController.
    engine::Ref<engine::GameObject> car;
    // True while the walker stands in the trigger.
    bool havePeople = false;
    // The walker standing in it, and the one riding this trigger's vehicle.
    engine::Ref<Player> people;
    engine::Ref<Player> rider;

    // Called by name by the fade overlay at full black.
    void DoRide();
    void DoUnRide();

    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void SetCarUsable(bool on);
    void Post(const char* name);

    bool reported_ = false;
};
