#pragma once
// One trigger volume of a parking bay: counts the vehicle markers (colliders
// named "ParkCube") inside it and remembers the last one that came in.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/MonoBehaviour.h"

class ParkTriger : public engine::MonoBehaviour {
public:
    int32_t hitCount = 0;
    // Cleared when a marker leaves, even while another is still inside.
    engine::Ref<engine::Transform> target;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
