/*
 * Ties authoring to play through names alone: SetMapName numbers its holders and Start loads a
 * template by the same pattern, so the two must change together. Start asks
 * SceneChanger::ChosenMap for the skin rather than reading SceneChanger::index, so it needs no
 * SceneChanger to have run first. With no chosen map it adds nothing.
 */
#include "game/theme/MapSkin.h"

#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "game/theme/SceneChanger.h"

std::string MapSkin::ViewName(int index) const {
    return kViewPrefix + gameObject()->name() + "Map" + std::to_string(index);
}

void MapSkin::Start() {
    auto map = SceneChanger::ChosenMap();
    if (!map) return;
    // A missing view template creates nothing (the loader logs it).
    engine::Ref<engine::GameObject> tmpl = engine::Resources::Load<engine::GameObject>(ViewName(map->itemSkin()));
    if (!tmpl) return;
    engine::GameObject* view = engine::Object::Instantiate(tmpl.Get());
    if (!view) return;
    view->transform()->SetPosition(transform()->position());
    view->transform()->SetParent(transform(), true);
}

void MapSkin::SetMapName() {
    const std::string base = gameObject()->name() + "Map";
    for (size_t i = 0; i < maps.size(); ++i) {
        // Holders count from 1: on an object named Road, maps[0] goes under RoadMap1, the name
        // skin index 1 looks up.
        engine::GameObject* holder = engine::GameObject::Create(base + std::to_string(i + 1), gameObject()->scene());
        if (!holder) continue;
        holder->transform()->SetPosition(transform()->position());
        if (engine::GameObject* entry = maps[i].Get()) entry->transform()->SetParent(holder->transform(), true);
    }
}
