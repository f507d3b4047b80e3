/*
 * Turns a press of Escape into at most one open exit dialog. Update runs its checks in order each
 * frame, and the first that fails ends the work for that frame, so the interstitial is requested
 * only when a dialog is about to be created.
 */
#include "sdk/houseads/CheckExitGame.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "promotion/core/PromotSystemManagers.h"
#include "promotion/views/PromotMoreGamesList.h"
#include "sdk/demo/SceneLoading.h"
#include "sdk/hub/SDKManager.h"

bool CheckExitGame::PromotionWindowShowing() {
    if (PromotSystem::PromotSystemManagers* promot = PromotSystem::PromotSystemManagers::Instance()) {
        if (promot->InShowingInterstitalTypePromotItem() || promot->InShowingPromotMoregames()) return true;
    }
    // Asked separately because the list has its own instance and can be showing even when there is
    // no manager.
    PromotSystem::PromotMoreGamesList* list = PromotSystem::PromotMoreGamesList::Instance();
    return list && list->InShowingPromotMoregameList();
}

void CheckExitGame::Update() {
    engine::GameObject* prefab = exitGamePrefab.Get();
    if (!prefab) {
        engine::Debug::LogError(gameObject()->name() + " --> Null ExitGame Prefab");
        return;
    }
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (SceneLoading::GetCurrentSceneName().find("Loading") != std::string::npos) return;
    // A dialog already marked for destruction counts as closed, so a new one can open before the
    // old object is gone.
    if (engine::GameObject* open = exitGameInstance_.Get(); open && !open->IsDestroyRequested()) return;
    if (PromotionWindowShowing()) return;
    if (showAdaBeforeDialog)
        SDKManager::ShowInterstitialAdByCheckAllAdTypes(PromotSystem::InterstitialAdPosition::ExitDialog, false);
    engine::GameObject* dialog = engine::Object::Instantiate(prefab);
    if (!dialog) return;
    dialog->SetName(kDialogName);
    exitGameInstance_ = engine::Ref<engine::GameObject>(dialog);
}
