#pragma once
// The coin display of the menu scenes: refreshed from the user record
// every half second of game time, with a button to the shop.

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Text.h"

class Coins : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> text;

    void FreashCoins();
    void OnShop();

    void Start() override;
};
