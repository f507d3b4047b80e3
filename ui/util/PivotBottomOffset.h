#pragma once
// Measures how far an object's mesh reaches below its pivot and moves the
// object up by that much, so props placed by their pivot stand on the
// ground instead of sinking into it.

#include "engine/routine/MonoBehaviour.h"

class PivotBottomOffset : public engine::MonoBehaviour {
public:
    // World height of the object minus `lowest`.
    float offset = 0;
    // Lowest vertex height of the object's mesh, in model coordinates.
    float lowest = 0;

    void CaculateOffset();
    // Moves the object up by `targetOffset` in world space.
    void MoveTargetOffset(float targetOffset);
    void MoveOffset() { MoveTargetOffset(offset); }
    void MoveLower() { MoveTargetOffset(lowest); }
    // Puts the lowest vertex at height 0 (for an unscaled, unrotated object).
    void SetGroudPosition();
};
