#pragma once
// A plain button that opens the game's store page when released.

#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

class RatemeButton : public engine::MonoBehaviour, public engine::IPointerUpHandler {
public:
    // Through the hub, which also switches the rate-me prompt off for good.
    static void ShowGameRatePage();

    void OnPointerUp(engine::PointerEventData& eventData) override;
};
