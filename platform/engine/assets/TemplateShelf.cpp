#include "engine/assets/TemplateShelf.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// One holder per world; a handle from an earlier world reads as none.
Ref<GameObject> shelf;
}  // namespace

GameObject* TemplateShelf::Get() {
    World* world = World::Current();
    if (!world) return nullptr;
    if (GameObject* go = shelf.Get(); go && go->world() == world) return go;
    GameObject* go = GameObject::Create(kName, world->PersistentScene());
    if (!go) return nullptr;
    go->SetActive(false);
    world->HideFromQueries(go);
    shelf = Ref<GameObject>(go);
    return go;
}

bool TemplateShelf::IsShelf(const GameObject* go) {
    return go && Ref<GameObject>(go) == shelf;
}

}  // namespace engine
