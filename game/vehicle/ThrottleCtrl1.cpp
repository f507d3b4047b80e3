/*
 * Keeps no state of its own: the value set at the press stays in the virtual axis until the
 * release zeroes it, whichever gear was on.
 */
#include "game/vehicle/ThrottleCtrl1.h"

#include "controls/VirtualInput.h"

void ThrottleCtrl1::OnThrottleDown() {
    const engine::Toggle* toggle = gears.Get();
    if (toggle && toggle->isOn()) {
        controls::VirtualInput::SetAxisPositive(Name);
    } else {
        controls::VirtualInput::SetAxisNegative(Name);
    }
}

void ThrottleCtrl1::OnThrottleUp() {
    controls::VirtualInput::SetAxisZero(Name);
}
