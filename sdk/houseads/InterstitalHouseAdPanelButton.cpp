/*
 * Passes its settings to the panel on release, with no action for the close.
 */
#include "sdk/houseads/InterstitalHouseAdPanelButton.h"

#include "sdk/houseads/InterstitalHouseAdPanel.h"

void InterstitalHouseAdPanelButton::OnPointerUp(engine::PointerEventData&) {
    InterstitalHouseAdPanel::Show(analyticsKeyWord, nullptr, showMoreGamesWhileNoReady, showPublisherPage);
}
