#pragma once
// Puts the chosen map's variant of a view under its object when the scene
// starts: the stored template "View/" + object name + "Map" + the map's
// skin index. Its authoring operation groups the variants under the
// holder names those templates are saved from.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"

class MapSkin : public engine::MonoBehaviour {
public:
    static constexpr const char* kViewPrefix = "View/";

    std::vector<engine::Ref<engine::GameObject>> maps;

    // The view template's name for a skin index.
    std::string ViewName(int index) const;
    // Authoring: maps[i] goes under a new holder named object name + "Map"
    // + (i + 1), made at this object's world position.
    void SetMapName();

    void Start() override;
};
