/*
 * Shows a panel with the picture and link of a game, or falls back when none is ready. The static
 * Show passes the request to the current instance, ShowNewGamesPanel queries the hub and picks the
 * path, and CloseNewGamesPanel hides the panel and runs the stored callback. What is switched on
 * and off is itemRoot, not the panel's own object. initHide ties opening to Start: whichever comes
 * first clears it.
 */
#include "sdk/houseads/InterstitalHouseAdPanel.h"

#include "engine/device/Application.h"
#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "sdk/houseads/MoreGameButton.h"
#include "sdk/hub/SDKManager.h"

void InterstitalHouseAdPanel::Show(const std::string& analyticsKeyWord, Action actionAfterClose,
                                   bool showMoreGamesWhileNoReady, bool showPublisherPage) {
    InterstitalHouseAdPanel* panel = instance.Get();
    // instance is set in Awake, so a request made before a panel exists ends here, and its
    // actionAfterClose is not run.
    if (!panel) {
        engine::Debug::LogError("Null InterstitalHouseAdPanel" + engine::text::ToString(engine::Time::time()));
        return;
    }
    // An empty keyword keeps the one the panel already has, which may come from an earlier call.
    if (!analyticsKeyWord.empty()) panel->analyticsKeyWord = analyticsKeyWord;
    panel->ShowNewGamesPanel(std::move(actionAfterClose), showMoreGamesWhileNoReady, showPublisherPage);
}

void InterstitalHouseAdPanel::ShowNewGamesPanel(Action actionAfterClose, bool showMoreGamesWhileNoReady,
                                                bool showPublisherPage) {
    onCloseCallback = std::move(actionAfterClose);
    const bool ready = SDKManager::GetPreLoadInterstitialAdsInfo(newGamePanelImageSprite, newGamePanelGameLink);
    if (ready) {
        if (engine::Image* img = newGamePanelImage.Get()) {
            img->SetSprite(newGamePanelImageSprite.Get());
            if (setNativeSize) img->SetNativeSize();
        }
    } else if (showMoreGamesWhileNoReady) {
        MoreGameButton::OpenMoreGames(showPublisherPage, MoreGameDialogType::SplashMoreGameList, analyticsKeyWord);
        return;
    }
    // The two sets get opposite states, and get them before the root is switched on, so the panel
    // does not open with the wrong set.
    ToggleOjectActive(newGameReadyItems, ready);
    ToggleOjectActive(newGameNoReadyItems, !ready);
    TogglePanel(true);
    if (sendAnalyticsEvnet)
        LogItemClickEvent(_houseAdNewsPanel, analyticsKeyWord + "ready:" + engine::text::ToString(ready) +
                                                 "GameLink:" + newGamePanelGameLink);
}

void InterstitalHouseAdPanel::TogglePanel(bool flag) {
    // A panel opened before its Start has run must clear this flag, or Start would hide it again.
    initHide = false;
    ToggleOjectActive(itemRoot.Get(), flag);
}

void InterstitalHouseAdPanel::OnClickNewGame() {
    if (sendAnalyticsEvnet)
        LogItemClickEvent(_houseAdNewsPanel, analyticsKeyWord + "_OnClickNewGame:" + newGamePanelGameLink);
    const std::string now = engine::text::ToString(engine::Time::time());
    if (newGamePanelGameLink.empty()) {
        engine::Debug::Log("New Game Panel Game Link : is empty . Should not have this event --> Time " + now);
        return;
    }
    engine::Debug::Log("New Game Panel Game Link :(" + newGamePanelGameLink + ") --> Time " + now);
    engine::Application::OpenURL(newGamePanelGameLink);
}

void InterstitalHouseAdPanel::CloseNewGamesPanel() {
    TogglePanel(false);
    // A copy, so a callback that sets a new one does not end its own call.
    if (Action callback = onCloseCallback) callback();
}

void InterstitalHouseAdPanel::Start() {
    if (!initHide) return;
    initHide = false;
    ToggleOjectActive(itemRoot.Get(), false);
}

void InterstitalHouseAdPanel::ToggleOjectActive(engine::GameObject* obj, bool flag) {
    // Null references and objects already in the wanted state are skipped, so callers can pass
    // unset fields and repeat a state.
    if (obj && obj->activeSelf() != flag) obj->SetActive(flag);
}

void InterstitalHouseAdPanel::ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& list, bool flag) {
    for (const auto& item : list) ToggleOjectActive(item.Get(), flag);
}
