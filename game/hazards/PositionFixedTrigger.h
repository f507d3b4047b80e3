#pragma once
// A lane guide ahead of a bay: a small traffic car entering it, while no
// vehicle marker stands in the bay's front volume, becomes its target; one
// entering nearly straight (under 30 degrees off) is turned to the guide's
// heading and set on its centre line at once, and with `keep` the guide
// checks again every 0.1 s while the car stays.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/objects/ParkTriger.h"

class PositionFixedTrigger : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    bool keep = false;
    // Seconds to the next check while keeping; never reset on exit.
    float times = 0.5f;
    engine::Ref<ParkTriger> frontTrigger;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // Yaw to the guide's (pitch and roll kept), then onto the guide's
    // centre plane (local x = 0).
    void Align(engine::Transform* car) const;

private:
    bool idle_ = false;
};
