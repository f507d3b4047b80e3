#pragma once
// The building block of the shortcut tweens: a tween of one property of an
// engine object, reached through the object's Ref and targeted at it. If
// the object is gone when a jump (complete, rewind) writes, nothing is
// touched; the frame update ends such tweens before they write at all.

#include "engine/core/Ref.h"
#include "tween/Tweening.h"

namespace tween::detail {

template <class Value, class Object, class Get, class Set>
Tween PropertyTween(Object* object, const Value& end, float duration, Get get, Set set) {
    if (!object) return Tween();
    engine::Ref<Object> ref(object);
    return To([ref, get] { return ref ? static_cast<Value>(get(*ref)) : Value{}; },
              [ref, set](const Value& v) {
                  if (Object* o = ref.Get()) set(*o, v);
              },
              end, duration)
        .SetTarget(engine::Ref<engine::Object>(ref));
}

template <class Object, class Get, class Set>
Tween PropertyShake(Object* object, const ShakeSettings& settings, Get get, Set set) {
    if (!object) return Tween();
    engine::Ref<Object> ref(object);
    return Shake([ref, get] { return ref ? get(*ref) : engine::Vector3{}; },
                 [ref, set](const engine::Vector3& v) {
                     if (Object* o = ref.Get()) set(*o, v);
                 },
                 settings)
        .SetTarget(engine::Ref<engine::Object>(ref));
}

}  // namespace tween::detail
