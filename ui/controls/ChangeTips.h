#pragma once
// Shows the pictures of a list one after the other on a UI image, fading
// each one in at its native size; the first is picked at random, then the
// list is walked in order and wraps round. The changes follow the game clock.

#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/ui/Image.h"

namespace engine {
class TypeRegistry;
}

class ChangeTips : public engine::MonoBehaviour {
public:
    int nowIndex = 0;
    // Scaled seconds between changes.
    float changetime = 2.0f;
    engine::Ref<engine::Image> tipsImage;
    std::vector<engine::Ref<engine::Sprite>> tipsSprite;

    void Start() override;

private:
    friend void RegisterChangeTipsType(engine::TypeRegistry& registry);

    // An empty list (or no image) changes nothing and schedules nothing.
    void Change();
};

void RegisterChangeTipsType(engine::TypeRegistry& registry);
