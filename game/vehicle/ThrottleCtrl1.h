#pragma once
// The press-and-hold throttle with a gear toggle: pressing drives the
// named virtual axis to +1 in forward gear (toggle on) or -1 in reverse,
// releasing brings it to 0. The gear is read at the press only.

#include <string>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

class ThrottleCtrl1 : public engine::MonoBehaviour {
public:
    // On = forward gear; a missing toggle counts as reverse.
    engine::Ref<engine::Toggle> gears;
    std::string Name;

    void OnThrottleDown();
    void OnThrottleUp();
};
