/*
 * Binds a map record to a button and keeps the page in step with the chosen map, which is stored
 * as nowScene in the user data. A tap or an unlock writes nowScene and then posts
 * FreashSceneChoose; every observing button compares its own key with it and either brings its
 * view and panel in or moves them away. FreshDataState handles what depends on the record itself:
 * picture, lock and unlock panel.
 */
#include "game/select/SceneButton.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "audiomanager/AudioManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/image/Sprite.h"
#include "game/flow/Loading.h"
#include "game/select/SceneSelect.h"
#include "game/select/SelectNames.h"
#include "game/shell/Main.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"
#include "ui/tween/UITween.h"

namespace {

std::shared_ptr<GDEUserDataData> User() {
    Main* main = Main::Sington();
    return main ? main->GetUserData() : nullptr;
}

void PlaceAt(engine::GameObject* go, const engine::Vector3& world) {
    if (go) go->transform()->SetPosition(world);
}

std::string Upper(std::string text) {
    // Taking unsigned char matters: toupper is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

void SceneButton::Awake() {
    notify::NotificationCenter::DefaultCenter().AddObserver(this, notify::names::FreashSceneChoose);
}

void SceneButton::LoadData(std::shared_ptr<GDESceneDataData> record) {
    data = std::move(record);
    FreshDataState();
}

bool SceneButton::IsChosen() const {
    auto user = User();
    return data && user && data->Key() == user->nowScene();
}

void SceneButton::FreshDataState() {
    if (!data) return;
    engine::Image* picture = view.Get();
    if (picture) {
        picture->SetSpriteRef(engine::Resources::Load<engine::Sprite>(select_names::IconPrefix + data->viewImage()));
    }
    UnlockTypePanel* panel = unlockPanel.Get();
    if (panel) {
        // Bound to this map: an unlock that completes after the page was
        // left and reopened still unlocks the map it was bought for.
        const engine::Ref<SceneButton> self(this);
        // The shared pointer keeps the record alive until the unlock completes, even if the button
        // is gone by then.
        auto map = data;
        panel->SetUnlockData(*data, UnlockAction(
                                        [self, map] {
                                            // A button that now shows another record must not run
                                            // UnlockSuccess, which would unlock and choose that
                                            // other map; the purchased record is marked directly
                                            // instead.
                                            if (SceneButton* button = self.Get(); button && button->data == map)
                                                button->UnlockSuccess();
                                            else
                                                map->set_isunlcok(true);
                                        },
                                        this, "UnlockSuccess"));
    }
    const bool unlocked = data->isunlcok();
    if (picture) picture->SetColor(unlocked ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
    UnlockTypePanel::ToggleOjectActive(lockImage, !unlocked);
    UnlockTypePanel::ToggleOjectActive(tapToEnter.Get(), unlocked);
    // The panel is placed on its own, not with the button.
    if (panel) panel->transform()->SetParent(transform()->parent(), true);
}

void SceneButton::FreashSceneChoose() {
    if (!data) return;
    UnlockTypePanel* panel = unlockPanel.Get();
    MapViewInfo* bigView = mapView.Get();
    SceneSelect* page = sceneSelect.Get();
    // The chosen button returns from this branch, so its view and panel are not moved away below.
    if (IsChosen()) {
        UnlockTypePanel::ToggleOjectActive(outLine, true);
        notify::NotificationCenter::DefaultCenter().PostNotification(this, notify::names::FreashInfo);
        if (page && page->unlockButtonsPivot && panel) PlaceAt(panel->gameObject(), page->unlockButtonsPivot->position());
        if (page && page->viewPositionPivot && bigView) PlaceAt(bigView->gameObject(), page->viewPositionPivot->position());
        if (bigView) {
            engine::Image* picture = view.Get();
            bigView->Show(picture ? picture->sprite() : nullptr, Upper(data->sceneShowName()), !data->isunlcok());
        }
        // The tween is addressed by name, not owned by a button. Only the chosen map's button
        // switches it, so the outcome does not depend on the order in which buttons are notified.
        if (data->isunlcok()) UITween::HideTween(select_names::LockMapTween);
        else UITween::ShowTween(select_names::LockMapTween);
        return;
    }
    UnlockTypePanel::ToggleOjectActive(outLine, false);
    const engine::Vector3 away(0.0f, kOutOfSight, 0.0f);
    if (panel) PlaceAt(panel->gameObject(), away);
    if (bigView) PlaceAt(bigView->gameObject(), away);
}

void SceneButton::OnClick() {
    auto user = User();
    if (!data || !user) return;
    // Reached with the map already chosen, so the first tap on another map only selects it.
    // Tapping a locked chosen map just repeats the selection.
    if (data->isunlcok() && user->nowScene() == data->Key()) {
        Loading::LoadScene(select_names::GarageScene, select_names::LoadingScene);
    }
    // Written before the post, because observers read nowScene to find out whether they are
    // chosen.
    user->set_nowScene(data->Key());
    notify::NotificationCenter::DefaultCenter().PostNotification(this, notify::names::FreashSceneChoose);
}

void SceneButton::UnlockSuccess() {
    auto user = User();
    if (!data) return;
    // The flag is set before FreshDataState, which reads it to pick the colour and the lock
    // symbol.
    data->set_isunlcok(true);
    // Unlocking also chooses the map, so the post at the end brings this button's view forward.
    if (user) user->set_nowScene(data->Key());
    FreshDataState();
    if (SceneSelect* page = sceneSelect.Get()) page->FreshUnlockAllItem();
    audiomanager::AudioManager::PlaySound(select_names::BuySound);
    notify::NotificationCenter::DefaultCenter().PostNotification(this, notify::names::FreashSceneChoose);
}
