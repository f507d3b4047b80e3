/*
 * Only ever hides the object; without a Main it stays as it is.
 */
#include "game/select/NextLevelIsUnlock.h"

#include "engine/core/GameObject.h"
#include "game/shell/Main.h"

void NextLevelIsUnlock::CheckShow() {
    Main* main = Main::Sington();
    if (main && !main->CanShowSkipLevelButton()) gameObject()->SetActive(false);
}
