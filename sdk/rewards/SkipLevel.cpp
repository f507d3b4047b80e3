/*
 * Carries out the skip as one straight sequence ending in a scene load, with the unlock and the
 * user record changed before the load is requested; without a Main nothing happens.
 */
#include "sdk/rewards/SkipLevel.h"

#include "audiomanager/AudioManager.h"
#include "game/flow/Loading.h"
#include "game/shell/Main.h"
#include "sdk/demo/SceneLoading.h"
#include "ui/time/TimeManager.h"

namespace SkipLevel {

void Skip(bool stopSounds) {
    Main* main = Main::Sington();
    if (!main) return;
    if (main->IsLastLevel()) {
        Loading::LoadScene("Cover", "Loading");
        return;
    }
    main->SetNextLevelUnlock();
    if (auto user = main->GetUserData()) user->set_nowlevel(user->nowlevel() + 1);
    if (stopSounds) audiomanager::AudioManager::StopAllSounds();
    // A scale left at 0 by a pause would otherwise carry over into the reloaded level.
    TimeManager::SetScale(1.0f);
    Loading::LoadScene(SceneLoading::GetCurrentSceneName(), "Loading");
}

}  // namespace SkipLevel
