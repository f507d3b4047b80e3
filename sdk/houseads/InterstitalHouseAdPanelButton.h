#pragma once
// The button that asks the scene's new-game panel to open; with the
// default settings that opens the more-games page instead.

#include <string>

#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

class InterstitalHouseAdPanelButton : public engine::MonoBehaviour, public engine::IPointerUpHandler {
public:
    std::string analyticsKeyWord;
    bool showMoreGamesWhileNoReady = true;
    bool showPublisherPage = false;

    void OnPointerUp(engine::PointerEventData&) override;
};
