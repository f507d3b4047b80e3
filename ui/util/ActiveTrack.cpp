/*
 * Reads the watched object's own flag once per call, then applies it to one list and its opposite
 * to the other; with no watched object both lists are left as they are.
 */
#include "ui/util/ActiveTrack.h"

#include "ui/util/ActiveToggle.h"

void ActiveTrack::CheckActive() {
    if (!detectItem) return;
    const bool active = detectItem->activeSelf();
    for (const auto& item : sameActiveItems) ToggleOjectActive(item.Get(), active);
    for (const auto& item : inverseActiveItems) ToggleOjectActive(item.Get(), !active);
}
