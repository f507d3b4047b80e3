#pragma once
// Conversions between the engine's math types and Bullet's. Both use the
// same component order and the same quaternion product, so values map one
// to one.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

inline btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Vector3 ToVector3(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline Quaternion ToQuaternion(const btQuaternion& q) {
    return Quaternion(q.x(), q.y(), q.z(), q.w());
}
inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace engine
