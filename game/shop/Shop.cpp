/*
 * Leads the player back to the previous scene and credits the coins of a video reward.
 */
#include "game/shop/Shop.h"

#include <algorithm>
#include <limits>

#include "audiomanager/AudioManager.h"
#include "game/flow/ChangeScene.h"
#include "game/flow/Loading.h"
#include "game/shell/Main.h"

void Shop::Back() {
    // Copied first, so both calls below use the same name even if the static changes in between.
    const std::string back = ChangeScene::lastSceneName;
    if (back == "Garage") Loading::LoadScene("Garage", "Loading");
    // A no-op while the load above runs: only the other ways back fade.
    ChangeScene::StartChange(back, 2.0f);
}

void Shop::GetVideoRew(int32_t count) {
    Main* main = Main::Sington();
    if (auto user = main ? main->GetUserData() : nullptr) {
        // The 64-bit sum cannot overflow, and the clamp keeps the balance between 0 and the 32-bit
        // maximum, also for a negative count.
        const int64_t sum = static_cast<int64_t>(user->money()) + count;
        user->set_money(static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max())));
    }
    audiomanager::AudioManager::PlaySound(kBuySound);
}
