/*
 * Replaces itself with one randomly chosen template.
 */
#include "game/theme/ItemCreator.h"

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"

void ItemCreator::Start() {
    if (itemList.empty()) {
        engine::Debug::LogError("ItemCreator: nothing to create");
        return;
    }
    const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(itemList.size())));
    // An empty slot creates nothing, yet the creator is still removed below; only an empty list
    // leaves it in place.
    if (engine::GameObject* item = itemList[at].Get())
        engine::Object::Instantiate(item, transform()->position(), transform()->rotation());
    engine::Object::Destroy(gameObject());
}
