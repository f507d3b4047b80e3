/*
 * Copies the progress into the bar and text each frame; the percentage is cut, not rounded, so
 * 0.456 reads 45%.
 */
#include "game/flow/LoadingAnimate.h"

#include <string>

void LoadingAnimate::Update() {
    if (Loading* l = loading.Get()) Show(l->value);
}

void LoadingAnimate::Show(float value) {
    if (engine::Image* fill = loadingFillImage.Get()) fill->SetFillAmount(value);
    if (engine::Text* text = loadingHundredPercentText.Get())
        text->SetText(std::to_string(static_cast<int>(value * 100.0f)) + "%");
}
