#pragma once
// Three markers of the garage that show, a few times a second, whether a
// paint, a wheel set or an upgrade of the current vehicle is affordable.
// A locked vehicle shows none.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/data/GDECarData.h"
#include "game/data/GDEUserDataData.h"

class Garage;

class GarageUnlockCheck : public engine::MonoBehaviour {
public:
    engine::Ref<Garage> targetGarage;
    engine::Ref<engine::GameObject> paintUnlockAvailable;
    engine::Ref<engine::GameObject> tyreUnlockAvailable;
    engine::Ref<engine::GameObject> upgradeAvailable;
    float freshInterval = 0.2f;
    float freshLeftTime = 0.0f;
    int32_t preCoinCount = -1;
    std::shared_ptr<GDEUserDataData> userData;
    std::shared_ptr<GDECarData> preCarData;

    void Update() override;
    void FreshState();

    static bool CheckItemUnlock(const std::vector<std::shared_ptr<GDEItemData>>& itemList,
                                int32_t coinCount);
    static bool CheckUpgrade(const GDECarData& targetCar, int32_t coinCount);
    static bool CheckBuyCar(const std::vector<std::shared_ptr<GDECarData>>& carList, int32_t coinCount);
};
