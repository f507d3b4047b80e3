/*
 * Keeps the button's value and the two images in step; each reference is checked separately, so an
 * unset image does not stop the switch.
 */
#include "game/vehicle/DirCtrl.h"

namespace {
const engine::Color kChosen(1.0f, 1.0f, 1.0f, 1.0f);
// Half grey at full alpha dims the image without making it see-through.
const engine::Color kOther(0.5f, 0.5f, 0.5f, 1.0f);
}  // namespace

void DirCtrl::OnUp() {
    if (engine::Image* d = dButton.Get()) d->SetColor(kChosen);
    if (engine::Image* r = rButton.Get()) r->SetColor(kOther);
    if (controls::AxisTouchButton* b = button.Get()) b->axisValue = 1.0f;
}

void DirCtrl::OnDown() {
    if (controls::AxisTouchButton* b = button.Get()) b->axisValue = -1.0f;
    if (engine::Image* r = rButton.Get()) r->SetColor(kChosen);
    if (engine::Image* d = dButton.Get()) d->SetColor(kOther);
}
