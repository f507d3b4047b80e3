/*
 * CaculateOffset measures the mesh and fills `lowest` and `offset`, which the move methods then
 * use, so it has to run before them. The moves themselves are delegated to a TransformAdjust on
 * the same object.
 */
#include "ui/util/PivotBottomOffset.h"

#include <limits>

#include "engine/log/Debug.h"
#include "engine/render/MeshFilter.h"
#include "ui/util/TransformAdjust.h"

void PivotBottomOffset::CaculateOffset() {
    lowest = std::numeric_limits<float>::max();
    const engine::MeshFilter* mesh = GetComponent<engine::MeshFilter>();
    if (!mesh || mesh->vertices.empty()) {
        // Without vertices there is nothing to stand on: keep the pivot.
        engine::Debug::LogWarning("PivotBottomOffset: " + gameObject()->GetName() + " has no mesh to measure");
        lowest = 0;
    } else {
        for (const engine::Vector3& v : mesh->vertices) lowest = std::min(lowest, v.y);
    }
    offset = transform()->position().y - lowest;
}

void PivotBottomOffset::MoveTargetOffset(float targetOffset) {
    // An existing TransformAdjust is reused and its settings are overwritten; one added here stays
    // on the object afterwards.
    TransformAdjust* adjust = GetComponent<TransformAdjust>();
    if (!adjust) adjust = gameObject()->AddComponent<TransformAdjust>();
    adjust->targetSpace = TransformAdjustSpace::World;
    adjust->targetProperties = TransformProperties::Position;
    adjust->targetCaculation = TransformAdjustCalculation::Addition;
    adjust->adjustValue = engine::Vector3(0, targetOffset, 0);
    adjust->Adjust();
}

// With the pivot at height 3 and lowest = -1 the move is -3 + 1 = -2, leaving the pivot at 1 and
// the lowest vertex at 0.
void PivotBottomOffset::SetGroudPosition() { MoveTargetOffset(-transform()->position().y - lowest); }
