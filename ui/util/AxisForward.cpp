/*
 * Faces the target and then rolls; the roll comes second because LookAt sets the rotation afresh,
 * which also keeps it from adding up over frames.
 */
#include "ui/util/AxisForward.h"

void AxisForward::LookForwardWithAxis() {
    if (!targetTransform) return;
    engine::Transform* t = transform();
    t->LookAt(targetTransform->transform(), t->root()->up());
    t->Rotate(engine::Vector3(0.0f, 0.0f, rotationAdjust), engine::Space::Self);
}
