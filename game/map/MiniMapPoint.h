#pragma once
// A world object's marker on the scene's minimap: registered while it is
// enabled and a minimap exists, it follows its object every frame and, when
// alwaysShow is set, is held inside the panel's edges.

#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/math/Color.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Image.h"

class MiniMapPoint : public engine::MonoBehaviour {
public:
    enum class MiniPointType : int32_t { Player = 0, Other = 1 };

    MiniPointType type = MiniPointType::Other;
    engine::Ref<engine::Sprite> pointSptite;
    engine::Ref<engine::Image> inMiniMapUI;
    engine::Color uiColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool alwaysShow = true;
    float width = 32.0f;
    float height = 32.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
