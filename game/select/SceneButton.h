#pragma once
// One map's button on the map page: its picture, lock symbol and outline,
// the large view and the unlock panel it brings into place while it is the
// chosen map. A tap chooses the map; a second tap on the chosen, unlocked
// map goes on to the garage.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/GDESceneDataData.h"
#include "game/garage/UnlockTypePanel.h"
#include "game/select/MapViewInfo.h"
#include "sdk/hub/SDKComponent.h"

class SceneSelect;

class SceneButton : public SDKComponent {
public:
    // Where views and panels of maps that are not chosen are parked.
    static constexpr float kOutOfSight = -100000.0f;

    engine::Ref<UnlockTypePanel> unlockPanel;
    engine::Ref<SceneSelect> sceneSelect;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Image> outLine;
    engine::Ref<MapViewInfo> mapView;
    std::shared_ptr<GDESceneDataData> data;
    engine::Ref<engine::GameObject> tapToEnter;

    void LoadData(std::shared_ptr<GDESceneDataData> record);
    void FreshDataState();
    // Observer of "FreashSceneChoose"; nothing while no map is bound.
    void FreashSceneChoose();
    void OnClick();
    // The unlock panel's answer after a coin or video unlock.
    void UnlockSuccess();

    bool IsChosen() const;

    void Awake() override;
};
