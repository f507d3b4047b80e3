/*
 * Keeps one holder object per World in a service that Get adds on first use. Get creates the
 * holder and IsShelf compares against it without creating anything.
 */
#include "engine/assets/TemplateShelf.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// The world's holder of stored templates.
struct TemplateShelfState {
    Ref<GameObject> shelf;
};
}  // namespace

GameObject* TemplateShelf::Get() {
    World* world = World::Current();
    if (!world) return nullptr;
    auto* state = world->GetService<TemplateShelfState>();
    if (!state) state = &world->AddService(std::make_unique<TemplateShelfState>());
    Ref<GameObject>& shelf = state->shelf;
    // A holder that is gone, or that belongs to another world, fails this test and is replaced by
    // a new one below.
    if (GameObject* go = shelf.Get(); go && go->world() == world) return go;
    GameObject* go = GameObject::Create(kName, world->PersistentScene());
    if (!go) return nullptr;
    // Deactivated and hidden before the reference is stored, so later calls find a finished
    // holder.
    go->SetActive(false);
    world->HideFromQueries(go);
    shelf = Ref<GameObject>(go);
    return go;
}

bool TemplateShelf::IsShelf(const GameObject* go) {
    World* world = go ? go->world() : nullptr;
    const auto* state = world ? world->GetService<TemplateShelfState>() : nullptr;
    return state && Ref<GameObject>(go) == state->shelf;
}

}  // namespace engine
