#pragma once
// Plugs a TweenManager into a World: the manager moves in the world's tween
// phase with the frame's scaled and unscaled steps, is the library's
// current manager while its world is current, and the scene-change clear spares
// tweens whose target lives in the persistent scene.

#include "engine/core/World.h"
#include "tween/TweenManager.h"

namespace tween {

class TweenWorldBinding {
public:
    explicit TweenWorldBinding(engine::World& world);
    ~TweenWorldBinding();
    TweenWorldBinding(const TweenWorldBinding&) = delete;
    TweenWorldBinding& operator=(const TweenWorldBinding&) = delete;

    // The world's binding, added as a service on first use.
    static TweenWorldBinding& Install(engine::World& world);

    TweenManager& manager() { return manager_; }

private:
    engine::World& world_;
    TweenManager manager_;
    engine::World::HookId hook_ = 0;
};

}  // namespace tween
