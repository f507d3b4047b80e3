#pragma once
// The one way a paid video skips the current level: unlock the next one,
// move the user record on, set the game clock going and reload the level
// scene through "Loading". On the last level there is nothing to unlock, so
// the player goes to the title screen with the current level kept.

namespace SkipLevel {

void Skip(bool stopSounds);

}  // namespace SkipLevel
