#include "game/menus/Dontde.h"

#include "engine/core/GameObject.h"

void Dontde::Start() { engine::Object::DontDestroyOnLoad(gameObject()); }

void Dontde::sas() {
    // Find sees active objects only, so inactive trees stay.
    while (engine::GameObject* tree = engine::GameObject::Find("Tree")) engine::Object::DestroyImmediate(tree);
}
