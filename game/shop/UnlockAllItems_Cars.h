#pragma once
// The garage's unlock-all offer: every vehicle at once. It takes the
// garage's own vehicle list and refreshes the garage page after the unlock.

#include "engine/core/Ref.h"
#include "game/data/GDECarData.h"
#include "game/shop/UnlockAllItems_Base.h"

class Garage;

class UnlockAllItems_Cars : public UnlockAllItems_LimitGood<GDECarData> {
public:
    engine::Ref<Garage> targetGarage;

    void SetGarage(Garage* garage);
    void UnlockAllSuccess() override;
};
