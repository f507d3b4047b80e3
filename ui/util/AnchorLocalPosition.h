#pragma once
// Moves its object to a local position while its direct children keep
// their world positions, optionally snapping chosen axes to the parent's
// origin first.

#include "engine/routine/MonoBehaviour.h"
#include "engine/math/Vector3.h"

class AnchorLocalPosition : public engine::MonoBehaviour {
public:
    // Per-axis factor on the local position; 0 snaps that axis.
    engine::Vector3 anchorValue{1.0f, 1.0f, 1.0f};
    engine::Vector3 targetPosition;

    void SetToAnchorPositionWithoutChangeChildren();
    void SetToTargetPositionWithoutChangeChildren();
    // Takes the current local position, as adding the component in the
    // editor does.
    void Reset() { targetPosition = transform()->localPosition(); }
};
