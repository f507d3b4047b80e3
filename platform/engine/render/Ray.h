#pragma once
// A half-line from an origin along a direction, as cameras make them from
// screen points. The direction is kept normalised.

#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction = Vector3::forward;
};

}  // namespace engine
