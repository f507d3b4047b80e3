/*
 * Tests a world point against the frustum in the projector's own axes, where depth is plain z and
 * the opening is symmetric about zero.
 */
#include "engine/render/Projector.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {

bool Projector::Reaches(const Vector3& worldPoint) const {
    if (!isActiveAndEnabled()) return false;
    const Transform* t = transform();
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (worldPoint - t->position());
    if (local.z < nearClipPlane || local.z > farClipPlane) return false;
    // At 60 degrees and depth 10 the half height is about 5.77.
    const float halfHeight =
        orthographic ? orthographicSize : local.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float halfWidth = halfHeight * aspectRatio;
    return std::fabs(local.y) <= halfHeight && std::fabs(local.x) <= halfWidth;
}

}  // namespace engine
