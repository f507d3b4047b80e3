#pragma once
// Tells the object under a player wheel when the wheel starts touching it
// ("OnWheelHitEnter") and stops ("OnWheelHitExit"), by calls by name that
// need no receiver. Without a wheel collider it disables itself.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelHit.h"
#include "engine/routine/MonoBehaviour.h"

class WheelColiiderEnter : public engine::MonoBehaviour {
public:
    engine::Ref<engine::WheelCollider> wheel;
    bool hasHit = false;
    // The object last touched, or the wheel's own object when none.
    engine::Ref<engine::GameObject> target;
    engine::WheelHit hit;

    void Start() override;
    void Update() override;
};
