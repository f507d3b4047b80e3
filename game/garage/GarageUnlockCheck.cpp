/*
 * Polls on a countdown instead of listening for changes: when the time runs out, FreshState
 * fetches the user and the shown vehicle anew, keeps them in the fields and switches the three
 * markers by the static checks. Those checks use only their arguments, so they can be called
 * without a component.
 */
#include "game/garage/GarageUnlockCheck.h"

#include "engine/time/Time.h"
#include "game/garage/Garage.h"
#include "game/shell/Main.h"
#include "sdk/rewards/WatchAdButtonWithTwoStates.h"

void GarageUnlockCheck::Update() {
    // The countdown starts at zero, so the first Update refreshes at once; FreshState then sets it
    // back to freshInterval.
    if (freshLeftTime >= 0.0f) freshLeftTime -= engine::Time::deltaTime();
    if (freshLeftTime <= 0.0f) FreshState();
}

void GarageUnlockCheck::FreshState() {
    freshLeftTime = freshInterval;
    Main* main = Main::Sington();
    userData = main ? main->GetUserData() : nullptr;
    Garage* garage = targetGarage.Get();
    preCarData = garage ? garage->GetNowCar() : nullptr;
    // Without a user or a vehicle the markers keep their last state.
    if (!userData || !preCarData) return;
    preCoinCount = userData->money();
    const bool owned = preCarData->isunlcok();
    WatchAdButtonWithTwoStates::ToggleActive(
        paintUnlockAvailable.Get(), owned && CheckItemUnlock(preCarData->paint_list(), preCoinCount));
    WatchAdButtonWithTwoStates::ToggleActive(
        tyreUnlockAvailable.Get(), owned && CheckItemUnlock(preCarData->wheel_list(), preCoinCount));
    WatchAdButtonWithTwoStates::ToggleActive(upgradeAvailable.Get(),
                                             owned && CheckUpgrade(*preCarData, preCoinCount));
}

bool GarageUnlockCheck::CheckItemUnlock(const std::vector<std::shared_ptr<GDEItemData>>& itemList,
                                        int32_t coinCount) {
    for (const auto& item : itemList)
        if (item && !item->isunlcok() && item->money() <= coinCount) return true;
    return false;
}

bool GarageUnlockCheck::CheckUpgrade(const GDECarData& targetCar, int32_t coinCount) {
    // A price equal to the balance is affordable: at level 4 with 300 coins and a price of 300
    // this is true, at kMaxLevel it is false whatever the balance.
    return targetCar.nowLevel() != Garage::kMaxLevel && coinCount >= targetCar.upDateMoney();
}

bool GarageUnlockCheck::CheckBuyCar(const std::vector<std::shared_ptr<GDECarData>>& carList,
                                    int32_t coinCount) {
    for (const auto& car : carList)
        if (car && !car->isunlcok() && car->money() <= coinCount) return true;
    return false;
}
