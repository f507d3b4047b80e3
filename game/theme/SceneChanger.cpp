/*
 * Looks up the chosen map's record through the user data and applies it to materials and light.
 * ChosenMap is static and does the lookup afresh on every call, so other components can use it
 * without an instance. FreashScene can be run again on its own, but only Awake updates the shared
 * index.
 */
#include "game/theme/SceneChanger.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Light.h"
#include "game/data/GDEDataExtensions.h"
#include "game/shell/Main.h"

std::shared_ptr<GDESceneDataData> SceneChanger::ChosenMap() {
    Main* main = Main::Sington();
    auto user = main ? main->GetUserData() : nullptr;
    if (!user || user->nowScene().empty()) return nullptr;
    return GDEDataExtensions::TryGetCustom<GDESceneDataData>(user->nowScene());
}

void SceneChanger::Awake() {
    FreashScene();
    // Without a chosen map the index keeps the value of an earlier scene.
    if (auto map = ChosenMap()) index = map->itemSkin();
}

// The road, the bottom and the light are handled independently, so an unset material or an absent
// light does not hold back the rest.
void SceneChanger::FreashScene() {
    auto map = ChosenMap();
    if (!map) return;
    // A missing texture leaves the material without one.
    if (engine::Material* material = road.Get())
        material->SetMainTexture(engine::Resources::Load<engine::Texture2D>(map->roadTexture()).Get());
    if (engine::Material* material = bottom.Get())
        material->SetMainTexture(engine::Resources::Load<engine::Texture2D>(map->bottomTexture()).Get());
    if (engine::GameObject* sun = engine::GameObject::Find(kLightName)) {
        if (auto* light = sun->GetComponent<engine::Light>()) light->intensity = map->light();
    }
}
