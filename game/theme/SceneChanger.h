#pragma once
// Dresses a scene as the chosen map when it is created: the map's road and
// ground textures on the two shared materials, the intensity of the
// directional light, and the map's skin index for the scenery pieces that
// come later.

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/data/GDESceneDataData.h"

class SceneChanger : public engine::MonoBehaviour {
public:
    static constexpr const char* kLightName = "Directional light";

    engine::Ref<engine::Material> road;
    engine::Ref<engine::Material> bottom;

    // The skin index of the chosen map as of the last SceneChanger created,
    // across scenes; 0 before any.
    static int32_t index;

    // The record of the user's chosen map; null (nothing to apply) without one.
    static std::shared_ptr<GDESceneDataData> ChosenMap();

    void FreashScene();

    void Awake() override;
};
