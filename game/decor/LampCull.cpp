/*
 * Switches the projector at start and from the visibility callbacks; with no projector assigned,
 * all three methods do nothing.
 */
#include "game/decor/LampCull.h"

void LampCull::Start() {
    if (engine::Projector* p = light.Get()) p->SetEnabled(false);
}

void LampCull::OnBecameVisible() {
    if (engine::Projector* p = light.Get()) p->SetEnabled(true);
}

void LampCull::OnBecameInvisible() {
    if (engine::Projector* p = light.Get()) p->SetEnabled(false);
}
