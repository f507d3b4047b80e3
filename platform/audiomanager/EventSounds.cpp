/*
 * Turns the two messages into PlaySound calls, skipping empty names, which could otherwise be
 * logged as unknown groups.
 */
#include "audiomanager/EventSounds.h"

#include "audiomanager/AudioManager.h"

namespace audiomanager {

void EventSounds::ZORUUIShow() {
    if (!showSound.empty()) AudioManager::PlaySound(showSound, volume);
}

void EventSounds::ZORUUIHide() {
    if (!hideSound.empty()) AudioManager::PlaySound(hideSound, volume);
}

}  // namespace audiomanager
