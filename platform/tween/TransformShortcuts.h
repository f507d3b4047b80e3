#pragma once
// Ready-made tweens of a Transform's pose: world and local position (whole
// or one axis), scale, rotation by Euler angles or quaternion, and shakes.
// Each takes the Transform as its target, so killing by the Transform stops
// every position, rotation, scale (and, on a RectTransform, size) tween of
// that object, and the tweens end quietly once the object is destroyed.
// A null transform gives an inert handle.

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tween/Ease.h"
#include "tween/ShakePath.h"
#include "tween/Tween.h"

namespace tween {

Tween Move(engine::Transform* transform, const engine::Vector3& end, float duration);
Tween MoveX(engine::Transform* transform, float end, float duration);
Tween MoveY(engine::Transform* transform, float end, float duration);
Tween MoveZ(engine::Transform* transform, float end, float duration);
Tween LocalMove(engine::Transform* transform, const engine::Vector3& end, float duration);
Tween LocalMoveX(engine::Transform* transform, float end, float duration);
Tween LocalMoveY(engine::Transform* transform, float end, float duration);
Tween LocalMoveZ(engine::Transform* transform, float end, float duration);

// Local scale.
Tween Scale(engine::Transform* transform, const engine::Vector3& end, float duration);
Tween Scale(engine::Transform* transform, float uniform, float duration);

// World (Rotate) or local (LocalRotate) rotation to Euler angles in degrees.
// Relative mode adds the angles to the rotation at the start.
Tween Rotate(engine::Transform* transform, const engine::Vector3& eulerAngles, float duration,
             RotateMode mode = RotateMode::Fast);
Tween LocalRotate(engine::Transform* transform, const engine::Vector3& eulerAngles, float duration,
                  RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(engine::Transform* transform, const engine::Quaternion& end, float duration);
Tween LocalRotateQuaternion(engine::Transform* transform, const engine::Quaternion& end,
                            float duration);

// Shakes of the local position, local Euler angles (strength in degrees)
// and local scale; each ends where it started.
Tween ShakePosition(engine::Transform* transform, const ShakeSettings& settings);
Tween ShakeRotation(engine::Transform* transform, const ShakeSettings& settings);
Tween ShakeScale(engine::Transform* transform, const ShakeSettings& settings);

}  // namespace tween
