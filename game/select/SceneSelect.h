#pragma once
// The map page: it makes one button per map with its grid maker, binds the
// map records to them, remembers the chosen map's button (which reports
// itself) and shows that map's description. Back leads to the title, next
// to the garage, unless the chosen map is still locked. The optional
// unlock-all offer of the maps is handed the page's map list after every
// refresh and every map unlock.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GDESceneDataData.h"
#include "game/data/GDEUserDataData.h"
#include "game/select/LevelListMaker.h"
#include "game/select/SceneButton.h"
#include "notify/Notification.h"

class UnlockAllItems_Scenes;

class SceneSelect : public engine::MonoBehaviour {
public:
    engine::Ref<UnlockAllItems_Scenes> unlockAllScenes;
    engine::Ref<LevelListMaker> sceneCreator;
    engine::Ref<SceneButton> nowButton;
    engine::Ref<engine::Text> info;
    std::vector<std::shared_ptr<GDESceneDataData>> datas;
    std::vector<engine::Ref<SceneButton>> sceneButtons;
    engine::Ref<engine::RectTransform> viewPositionPivot;
    engine::Ref<engine::RectTransform> unlockButtonsPivot;

    void FreshSceneData();
    // Observer of "FreashInfo": the sender is the chosen map's button.
    void FreashInfo(notify::Notification* note);
    void Sake();
    void OnBack();
    // On to the garage with an unlocked map; a locked one shows its unlock
    // panel and shakes instead of entering.
    void OnNext();
    void FreshUnlockAllItem();

    // The user's chosen map key, mended when the game data no longer has
    // that map: the first unlocked map (else the first map) is chosen and
    // stored, with a logged warning. Returns the key in force.
    static std::string CheckChosenScene(GDEUserDataData& user,
                                        const std::vector<std::shared_ptr<GDESceneDataData>>& maps);

    void Start() override;
};
