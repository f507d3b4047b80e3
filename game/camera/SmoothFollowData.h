#pragma once
// One named setting set of the chase camera, as the scene lists them; the
// fields mean what the camera's fields of the same names mean.

#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

struct SmoothFollowData {
    std::string name = "Camera";
    float distance = 10.0f;
    float height = 5.0f;
    float rotationDamping = 0.0f;
    float heightDamping = 0.0f;
    float distanceScale = 1.0f;
    float angleOffset = 0.0f;
    engine::Vector3 positionOffset;
    engine::Vector3 rotationOffset;
    bool isDetectWall = false;
    int32_t cullLayer = 0;
};
