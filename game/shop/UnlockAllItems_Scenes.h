#pragma once
// The map page's unlock-all offer: every map at once. It takes the page's
// own map list and refreshes the map page after the unlock.

#include "engine/core/Ref.h"
#include "game/data/GDESceneDataData.h"
#include "game/shop/UnlockAllItems_Base.h"

class SceneSelect;

class UnlockAllItems_Scenes : public UnlockAllItems_LimitGood<GDESceneDataData> {
public:
    engine::Ref<SceneSelect> targetSceneSelect;

    void SetSceneSelect(SceneSelect* target);
    void UnlockAllSuccess() override;
};
