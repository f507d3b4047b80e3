#include "tween/TweenWorldBinding.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace tween {

namespace {

// The scene of the object behind a tween target: the object itself, or the
// object a component sits on. Other targets (assets) belong to no scene and
// are never kept.
bool InPersistentScene(engine::World& world, engine::Handle target) {
    engine::Object* object = engine::ObjectTable::Lookup(target);
    engine::GameObject* go = dynamic_cast<engine::GameObject*>(object);
    if (!go) {
        if (auto* component = dynamic_cast<engine::Component*>(object))
            go = component->gameObject();
    }
    return go && go->scene() == world.PersistentScene();
}

}  // namespace

TweenWorldBinding::TweenWorldBinding(engine::World& world) : world_(world) {
    manager_.SetKeepAcrossLoadsPredicate(
        [&world](engine::Handle target) { return InPersistentScene(world, target); });
    hook_ = world_.AddFrameHook(engine::FramePhase::Tween, [this] {
        manager_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    });
}

TweenWorldBinding::~TweenWorldBinding() {
    world_.RemoveFrameHook(hook_);
}

TweenWorldBinding& TweenWorldBinding::Install(engine::World& world) {
    if (auto* existing = world.GetService<TweenWorldBinding>()) return *existing;
    return world.AddService(std::make_unique<TweenWorldBinding>(world));
}

}  // namespace tween
