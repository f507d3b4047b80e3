#pragma once
// Steps a UI graphic through a list of colours, each shown for a fixed
// stretch of real time, so it keeps cycling while the game clock is frozen.

#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

class ColorImageAnimation : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Graphic> item;
    float timeInterval = 1;
    float timeIntervalLeft = 0;
    int nowColorIndex = -1;
    std::vector<engine::Color> colors;

    void Start() override { timeIntervalLeft = 0; }
    void Update() override { CheckChangeColor(); }

private:
    void CheckChangeColor();
};
