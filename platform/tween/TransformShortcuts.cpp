/*
 * Pairs a getter and a setter for one Transform property and hands them to the shared tween or
 * shake builder, which reaches the object through a Ref and makes it the tween's target. The
 * public functions mostly choose the property, the space and the value type. Variants that differ
 * only in axis or in world against local space share a template. No state is kept here: two tweens
 * that write the same property overwrite each other.
 */
#include "tween/TransformShortcuts.h"

#include "tween/ShortcutTween.h"

namespace tween {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// T is spelled out by the caller because it decides the type the tween works in: float for one
// axis, Vector3 for whole vectors, Quaternion for orientations.
template <class T, class Get, class Set>
Tween On(Transform* transform, const T& end, float duration, Get get, Set set) {
    return detail::PropertyTween<T>(transform, end, duration, get, set);
}

// Needs no value type, since a shake works on a Vector3 whichever property it moves.
template <class Get, class Set>
Tween ShakeOn(Transform* transform, const ShakeSettings& settings, Get get, Set set) {
    return detail::PropertyShake(transform, settings, get, set);
}

Vector3 WorldPosition(const Transform& t) {
    return t.position();
}
void SetWorldPosition(Transform& t, const Vector3& v) {
    t.SetPosition(v);
}
// This pair serves both LocalMove and ShakePosition, so running those together on one transform
// makes them write the same value.
Vector3 LocalPosition(const Transform& t) {
    return t.localPosition();
}
void SetLocalPosition(Transform& t, const Vector3& v) {
    t.SetLocalPosition(v);
}

// One axis of a position; the other two are read fresh on every write, so
// tweens of different axes of one transform run side by side.
template <int Axis, bool World>
Tween MoveAxis(Transform* transform, float end, float duration) {
    return On<float>(
        transform, end, duration,
        [](const Transform& t) { return (World ? t.position() : t.localPosition())[Axis]; },
        [](Transform& t, float v) {
            // Changes one component of the current position: at (1, 2, 3), an x tween writing 5
            // stores (5, 2, 3). A whole-position tween on the same transform still overwrites all
            // three axes.
            Vector3 p = World ? t.position() : t.localPosition();
            p[Axis] = v;
            if (World) {
                t.SetPosition(p);
            } else {
                t.SetLocalPosition(p);
            }
        });
}

// World is a template argument so that the lambdas can use it without capturing anything.
template <bool World>
Tween RotateEuler(Transform* transform, const Vector3& eulerAngles, float duration,
                  RotateMode mode) {
    // Here the angles stay three plain numbers, so an end of 720 remains different from 0 and the
    // turn can pass 360 degrees.
    if (mode == RotateMode::FastBeyond360) {
        return On<Vector3>(
            transform, eulerAngles, duration,
            [](const Transform& t) { return World ? t.eulerAngles() : t.localEulerAngles(); },
            [](Transform& t, const Vector3& v) {
                if (World) {
                    t.SetEulerAngles(v);
                } else {
                    t.SetLocalEulerAngles(v);
                }
            });
    }
    // Other modes work on orientations, where whole turns are lost: an end angle of 370 degrees
    // about one axis is the same target as 10.
    return On<Quaternion>(
        transform, Quaternion::Euler(eulerAngles), duration,
        [](const Transform& t) { return World ? t.rotation() : t.localRotation(); },
        [](Transform& t, const Quaternion& q) {
            if (World) {
                t.SetRotation(q);
            } else {
                t.SetLocalRotation(q);
            }
        });
}

}  // namespace

Tween Move(Transform* transform, const Vector3& end, float duration) {
    return On<Vector3>(transform, end, duration, WorldPosition, SetWorldPosition);
}
// In the axis variants 0, 1 and 2 index x, y and z, and the flag picks world (true) or local
// (false) position.
Tween MoveX(Transform* transform, float end, float duration) {
    return MoveAxis<0, true>(transform, end, duration);
}
Tween MoveY(Transform* transform, float end, float duration) {
    return MoveAxis<1, true>(transform, end, duration);
}
Tween MoveZ(Transform* transform, float end, float duration) {
    return MoveAxis<2, true>(transform, end, duration);
}
Tween LocalMove(Transform* transform, const Vector3& end, float duration) {
    return On<Vector3>(transform, end, duration, LocalPosition, SetLocalPosition);
}
Tween LocalMoveX(Transform* transform, float end, float duration) {
    return MoveAxis<0, false>(transform, end, duration);
}
Tween LocalMoveY(Transform* transform, float end, float duration) {
    return MoveAxis<1, false>(transform, end, duration);
}
Tween LocalMoveZ(Transform* transform, float end, float duration) {
    return MoveAxis<2, false>(transform, end, duration);
}

Tween Scale(Transform* transform, const Vector3& end, float duration) {
    return On<Vector3>(
        transform, end, duration, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}
// Goes through the Vector3 overload, so a uniform 2 ends at (2, 2, 2) even if the axes started
// unequal.
Tween Scale(Transform* transform, float uniform, float duration) {
    return Scale(transform, Vector3(uniform, uniform, uniform), duration);
}

Tween Rotate(Transform* transform, const Vector3& eulerAngles, float duration, RotateMode mode) {
    return RotateEuler<true>(transform, eulerAngles, duration, mode);
}
Tween LocalRotate(Transform* transform, const Vector3& eulerAngles, float duration,
                  RotateMode mode) {
    return RotateEuler<false>(transform, eulerAngles, duration, mode);
}
// Takes the orientation as it is, with no rotate mode, so it cannot ask for more than one full
// turn.
Tween RotateQuaternion(Transform* transform, const Quaternion& end, float duration) {
    return On<Quaternion>(
        transform, end, duration, [](const Transform& t) { return t.rotation(); },
        [](Transform& t, const Quaternion& q) { t.SetRotation(q); });
}
Tween LocalRotateQuaternion(Transform* transform, const Quaternion& end, float duration) {
    return On<Quaternion>(
        transform, end, duration, [](const Transform& t) { return t.localRotation(); },
        [](Transform& t, const Quaternion& q) { t.SetLocalRotation(q); });
}

// Works in local space, so the strength applies along the parent's axes: (1, 0, 0) shakes along
// the parent's x axis.
Tween ShakePosition(Transform* transform, const ShakeSettings& settings) {
    return ShakeOn(transform, settings, LocalPosition, SetLocalPosition);
}
// Shakes the Euler angles as numbers; a strength of (0, 0, 15) throws the z angle by at most 15
// degrees at a waypoint.
Tween ShakeRotation(Transform* transform, const ShakeSettings& settings) {
    return ShakeOn(
        transform, settings, [](const Transform& t) { return t.localEulerAngles(); },
        [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); });
}
// Strength is added to the scale, not multiplied: from scale 1, a strength of 0.2 puts the
// waypoints between 0.8 and 1.2.
Tween ShakeScale(Transform* transform, const ShakeSettings& settings) {
    return ShakeOn(
        transform, settings, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

}  // namespace tween
