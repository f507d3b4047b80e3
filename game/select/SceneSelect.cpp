/*
 * Fills the map page in a fixed order: the map records are fetched once, the stored choice is
 * mended against them, the buttons are made once, and records are bound to buttons by index. Start
 * then posts a notification, and the chosen button's own report arrives in FreashInfo, which keeps
 * it in nowButton. Sake and OnNext work from that remembered button.
 */
#include "game/select/SceneSelect.h"

#include "engine/log/Debug.h"
#include "game/data/GDEDataExtensions.h"
#include "game/flow/ChangeScene.h"
#include "game/flow/Loading.h"
#include "game/select/SelectNames.h"
#include "game/shell/Main.h"
#include "game/shop/UnlockAllItems_Scenes.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"
#include "ui/tween/UITween.h"
#include "ui/tween/UnlockAnimate.h"

std::string SceneSelect::CheckChosenScene(GDEUserDataData& user,
                                          const std::vector<std::shared_ptr<GDESceneDataData>>& maps) {
    const std::string chosen = user.nowScene();
    std::shared_ptr<GDESceneDataData> first;
    for (const auto& map : maps) {
        if (!map) continue;
        if (map->Key() == chosen) return chosen;
        // The fallback is gathered in the same pass that looks for the stored key. With A locked,
        // B and C unlocked and an unknown key, A is kept first, B replaces it because A is locked,
        // and C changes nothing, so B is stored.
        if (!first || (!first->isunlcok() && map->isunlcok())) first = map;
    }
    // Without a single record there is nothing to choose, so the stored key stays untouched.
    if (!first) return chosen;
    engine::Debug::LogWarning("The chosen map \"" + chosen.substr(0, 64) + "\" is not in the game data; choosing \"" +
                              first->Key() + "\"");
    user.set_nowScene(first->Key());
    return first->Key();
}

void SceneSelect::Start() {
    FreshSceneData();
    // Observing starts before the post so that a report sent during the post still arrives. The
    // records must be bound by then, since FreashInfo reads the label text from the button.
    notify::NotificationCenter::DefaultCenter().AddObserver(this, notify::names::FreashInfo);
    notify::NotificationCenter::DefaultCenter().PostNotification(this, notify::names::FreashSceneChoose);
}

void SceneSelect::FreshSceneData() {
    if (datas.empty()) datas = GDEDataExtensions::GetDataList<GDESceneDataData>(GDEDataExtensions::GetKeysList<GDESceneDataData>());
    if (Main* main = Main::Sington()) {
        if (auto user = main->GetUserData()) CheckChosenScene(*user, datas);
    }
    // Made only while the list is empty; a later refresh rebinds the same buttons.
    if (sceneButtons.empty()) {
        if (LevelListMaker* maker = sceneCreator.Get()) {
            for (const auto& made : maker->MakeList(static_cast<int32_t>(datas.size()))) {
                if (made) sceneButtons.emplace_back(made->GetComponent<SceneButton>());
            }
        }
    }
    for (size_t i = 0; i < sceneButtons.size() && i < datas.size(); ++i) {
        if (SceneButton* button = sceneButtons[i].Get()) button->LoadData(datas[i]);
    }
    FreshUnlockAllItem();
}

void SceneSelect::FreashInfo(notify::Notification* note) {
    // A sender that is no component, or has no SceneButton beside it, leaves the former choice in
    // force.
    auto* sender = note ? dynamic_cast<engine::Component*>(note->sender()) : nullptr;
    SceneButton* button = sender ? sender->GetComponent<SceneButton>() : nullptr;
    if (!button) return;
    nowButton = button;
    if (engine::Text* label = info.Get()) label->SetText(button->data ? button->data->info() : std::string());
}

void SceneSelect::Sake() {
    SceneButton* button = nowButton.Get();
    if (!button) return;
    if (auto* animate = button->GetComponent<UnlockAnimate>()) animate->shake();
}

void SceneSelect::OnBack() { ChangeScene::StartChange(select_names::CoverScene, 2.0f); }

void SceneSelect::OnNext() {
    SceneButton* button = nowButton.Get();
    if (button && button->data && !button->data->isunlcok()) {
        // Bring the chosen map's panel into place again (a tap elsewhere may
        // have moved things) and draw the eye to it.
        notify::NotificationCenter::DefaultCenter().PostNotification(this, notify::names::FreashSceneChoose);
        UITween::ShowTween(select_names::LockMapTween);
        Sake();
        return;
    }
    Loading::LoadScene(select_names::GarageScene, select_names::LoadingScene);
}

void SceneSelect::FreshUnlockAllItem() {
    if (UnlockAllItems_Scenes* offer = unlockAllScenes.Get()) offer->SetSceneSelect(this);
}
