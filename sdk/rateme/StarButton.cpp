/*
 * Passes one star's clicks and hovers to its handler; hovers carry the star's ID, a click does
 * not.
 */
#include "sdk/rateme/StarButton.h"

#include "sdk/rateme/StarHandler.h"

void StarButton::OnPointerClick(engine::PointerEventData&) {
    if (StarHandler* h = Handler.Get()) h->StarClicked();
}

void StarButton::OnPointerEnter(engine::PointerEventData&) {
    if (StarHandler* h = Handler.Get()) h->HoverStar(ID);
}

void StarButton::OnPointerExit(engine::PointerEventData&) {
    if (StarHandler* h = Handler.Get()) h->HoverExitStar(ID);
}
