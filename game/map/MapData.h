#pragma once
// One row of a road table: for the direction of travel `inMap` into a tile,
// the yaw angles the tile may take and, at the same index, the direction in
// which the road then leaves it.

#include <vector>

#include "engine/math/Vector2.h"

struct MapData {
    engine::Vector2 inMap;
    std::vector<float> outRotate;
    std::vector<engine::Vector2> outMap;
};
