#pragma once
// The tween library's entry points: tweens of any float, vector, colour or
// quaternion reached through a getter and a setter, sequences, delayed calls,
// shakes, and the library-wide kills and queries. All of them work on
// TweenManager::Current(), the current world's manager. With no world
// current they log an error and make nothing.
//
//   tween::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.5f)
//       .SetEase(tween::Ease::Linear).SetUpdate(true).OnComplete(done);
//
// Defaults: ease kDefaultEase (OutQuad) for value tweens, Linear for
// sequences, delayed calls and shakes; one loop; no delay; scaled time.

#include <functional>
#include <type_traits>
#include <utility>

#include "tween/ShakePath.h"
#include "tween/Tween.h"
#include "tween/TweenManager.h"
#include "tween/ValueTraits.h"

namespace tween {

namespace detail {

template <class T, class Getter, class Setter>
Tween MakeTo(Getter&& getter, Setter&& setter, const T& end, float duration) {
    using Traits = ValueTraits<T>;
    float e[4] = {0, 0, 0, 0};
    Traits::Store(end, e);
    std::function<void(float*)> get = [g = std::forward<Getter>(getter)](float* out) mutable {
        Traits::Store(static_cast<T>(g()), out);
    };
    std::function<void(const float*)> set =
        [s = std::forward<Setter>(setter)](const float* in) mutable { s(Traits::Load(in)); };
    TweenManager* manager = TweenManager::Current();
    if (!manager) return {};
    if constexpr (std::is_same_v<T, engine::Quaternion>) {
        return manager->MakeRotation(std::move(get), std::move(set), e, duration);
    } else {
        return manager->MakeValue(Traits::kDims, std::move(get), std::move(set), e, duration);
    }
}

}  // namespace detail

// A tween from the getter's value when the delay ends to `end` over
// `duration` seconds. The getter is read once (at that moment); the setter
// is called on every update. Quaternions take the shorter arc.
template <class Getter, class Setter>
Tween To(Getter&& getter, Setter&& setter, float end, float duration) {
    return detail::MakeTo<float>(std::forward<Getter>(getter), std::forward<Setter>(setter), end,
                                 duration);
}
template <class Getter, class Setter>
Tween To(Getter&& getter, Setter&& setter, const engine::Vector2& end, float duration) {
    return detail::MakeTo<engine::Vector2>(std::forward<Getter>(getter),
                                           std::forward<Setter>(setter), end, duration);
}
template <class Getter, class Setter>
Tween To(Getter&& getter, Setter&& setter, const engine::Vector3& end, float duration) {
    return detail::MakeTo<engine::Vector3>(std::forward<Getter>(getter),
                                           std::forward<Setter>(setter), end, duration);
}
template <class Getter, class Setter>
Tween To(Getter&& getter, Setter&& setter, const engine::Vector4& end, float duration) {
    return detail::MakeTo<engine::Vector4>(std::forward<Getter>(getter),
                                           std::forward<Setter>(setter), end, duration);
}
template <class Getter, class Setter>
Tween To(Getter&& getter, Setter&& setter, const engine::Color& end, float duration) {
    return detail::MakeTo<engine::Color>(std::forward<Getter>(getter), std::forward<Setter>(setter),
                                         end, duration);
}
template <class Getter, class Setter>
Tween To(Getter&& getter, Setter&& setter, const engine::Quaternion& end, float duration) {
    return detail::MakeTo<engine::Quaternion>(std::forward<Getter>(getter),
                                              std::forward<Setter>(setter), end, duration);
}

// A 3-float value (position, Euler angles, scale) shaken about its value at
// the start and brought back to it at the end. Random draws come from the
// manager's random source, at creation.
template <class Getter, class Setter>
Tween Shake(Getter&& getter, Setter&& setter, const ShakeSettings& settings) {
    using Traits = ValueTraits<engine::Vector3>;
    TweenManager* manager = TweenManager::Current();
    if (!manager) return {};
    std::function<void(float*)> get = [g = std::forward<Getter>(getter)](float* out) mutable {
        Traits::Store(static_cast<engine::Vector3>(g()), out);
    };
    std::function<void(const float*)> set =
        [s = std::forward<Setter>(setter)](const float* in) mutable { s(Traits::Load(in)); };
    return manager->MakeShake(std::move(get), std::move(set),
                              ShakePath::Make(settings, manager->GetRandomSource()),
                              settings.duration);
}

// An empty sequence; fill it with Append, Join, Insert and the rest before
// its first update.
inline Tween Sequence() {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->MakeSequence() : decltype(manager->MakeSequence()){};
}

// Runs `callback` once `delay` seconds have passed, on unscaled time unless
// `ignoreTimeScale` is false. A delay of 0 runs it at the next update, never
// inside this call. It is a tween: SetTarget/SetId make it killable.
inline Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->MakeDelayedCall(delay, std::move(callback), ignoreTimeScale) : decltype(manager->MakeDelayedCall(delay, std::move(callback), ignoreTimeScale)){};
}

inline int Kill(engine::Handle target, bool complete = false) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Kill(target, complete) : decltype(manager->Kill(target, complete)){};
}
inline int Kill(const engine::Ref<engine::Object>& target, bool complete = false) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Kill(target, complete) : decltype(manager->Kill(target, complete)){};
}
inline int Kill(const TweenId& id, bool complete = false) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Kill(id, complete) : decltype(manager->Kill(id, complete)){};
}
inline int KillAll(bool complete = false) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->KillAll(complete) : decltype(manager->KillAll(complete)){};
}
inline int Complete(const engine::Ref<engine::Object>& target) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Complete(target) : decltype(manager->Complete(target)){};
}
inline int Complete(const TweenId& id) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Complete(id) : decltype(manager->Complete(id)){};
}
inline bool IsTweening(const engine::Ref<engine::Object>& target) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->IsTweening(target) : decltype(manager->IsTweening(target)){};
}
inline bool IsTweening(engine::Handle target) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->IsTweening(target) : decltype(manager->IsTweening(target)){};
}
inline std::vector<Tween> TweensById(const TweenId& id) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->TweensById(id) : decltype(manager->TweensById(id)){};
}
inline int Clear() {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Clear() : decltype(manager->Clear()){};
}

}  // namespace tween
