#pragma once
// Guards for shape sizes: a size that is zero, negative or not finite would
// make the simulation divide by zero or produce NaN poses, so it is clamped
// to a small positive value and the clamp is logged with the object's name.

#include <string>

#include "engine/math/Vector3.h"

namespace engine::physics_detail {

inline constexpr float kMinimumExtent = 0.0005f;

// `value` made usable as a half size or radius; logs once per bad value.
float SafeExtent(float value, const std::string& owner, const char* what);
Vector3 SafeExtents(const Vector3& value, const std::string& owner, const char* what);
bool IsFinite(const Vector3& v);
// The absolute scale, with non-finite parts read as 1.
Vector3 UsableScale(const Vector3& scale);

}  // namespace engine::physics_detail
