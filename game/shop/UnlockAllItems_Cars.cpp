/*
 * Connects the unlock-all offer to a garage, sharing its car records and redrawing its page after
 * the unlock.
 */
#include "game/shop/UnlockAllItems_Cars.h"

#include "game/garage/Garage.h"

void UnlockAllItems_Cars::SetGarage(Garage* garage) {
    targetGarage = engine::Ref<Garage>(garage);
    if (garage) SetDatas(garage->cars);
}

void UnlockAllItems_Cars::UnlockAllSuccess() {
    const engine::Ref<engine::Component> self(this);
    UnlockAllItems_LimitGood<GDECarData>::UnlockAllSuccess();
    // The base posts notifications, and a listener may destroy this offer, so members are touched
    // only after this check.
    if (!self) return;
    if (Garage* garage = targetGarage.Get()) garage->FreashPage();
}
