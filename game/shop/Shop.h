#pragma once
// The shop page's controller: the way back to the scene the player came
// from (through the loading scene when that was the garage) and the coins a
// watched video pays.

#include <cstdint>

#include "engine/routine/MonoBehaviour.h"

class Shop : public engine::MonoBehaviour {
public:
    static constexpr const char* kBuySound = "Buy";

    void Back();
    void GetVideoRew(int32_t count);
};
