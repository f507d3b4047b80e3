#include "game/shop/UnlockAllItems_Scenes.h"

#include "game/select/SceneSelect.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"

void UnlockAllItems_Scenes::SetSceneSelect(SceneSelect* target) {
    targetSceneSelect = engine::Ref<SceneSelect>(target);
    if (target) SetDatas(target->datas);
}

void UnlockAllItems_Scenes::UnlockAllSuccess() {
    const engine::Ref<engine::Component> self(this);
    UnlockAllItems_LimitGood<GDESceneDataData>::UnlockAllSuccess();
    if (!self) return;
    SceneSelect* page = targetSceneSelect.Get();
    if (!page) return;
    page->FreshSceneData();
    // The refresh rebinds the buttons only; the chosen map's view, panel and
    // lock caption follow the choice notification, so they show it unlocked.
    notify::NotificationCenter::DefaultCenter().PostNotification(page, notify::names::FreashSceneChoose);
}
