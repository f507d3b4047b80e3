/*
 * Asks the hub whether promoted games are loaded for the button's list, switches two objects to
 * opposite states to match, and forwards opening requests to the hub.
 */
#include "sdk/houseads/MoreGameButton.h"

#include "sdk/rewards/WatchAdButtonWithTwoStates.h"

void MoreGameButton::FreshPromotState() {
    currentPromotFlag = SDKManager::CheckMoreGameHadLoadPromot(dialogType);
    SetStateObject();
}

void MoreGameButton::SetStateObject() {
    WatchAdButtonWithTwoStates::ToggleActive(promotStateObject.Get(), currentPromotFlag);
    WatchAdButtonWithTwoStates::ToggleActive(unPromotStateObject.Get(), !currentPromotFlag);
}

void MoreGameButton::ToggleActive(engine::GameObject* item, bool flag) {
    WatchAdButtonWithTwoStates::ToggleActive(item, flag);
}

void MoreGameButton::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType,
                                   const std::string& keyWrod) {
    // The exit dialog and the new-game panel also open the list through this static call; without
    // a hub it does nothing.
    if (SDKManager* hub = SDKManager::Instance()) hub->OpenMoreGames(publisherPageFlag, dialogType, keyWrod);
}
