#pragma once
// The boarding path of a bus, on its "ParkCube" marker: points the
// passengers walk in order; the last one is inside the vehicle.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/MonoBehaviour.h"

class BusRoadInfo : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> list;
};
