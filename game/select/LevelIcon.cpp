/*
 * Shows one level as locked or unlocked and starts it on a tap. The level and star count must be
 * set before SetLock or SetUnLock, which copy them into the widgets; islock then decides whether
 * OnClick goes past its sound.
 */
#include "game/select/LevelIcon.h"

#include <algorithm>
#include <string>

#include "audiomanager/AudioManager.h"
#include "engine/core/Transform.h"
#include "game/flow/Loading.h"
#include "game/garage/UnlockTypePanel.h"
#include "game/select/SelectNames.h"
#include "game/shell/Main.h"

void LevelIcon::SetLock() {
    islock = true;
    UnlockTypePanel::ToggleOjectActive(lockimage, true);
    // Hidden by zero scale, not by disabling; SetUnLock brings the picture back with scale 1.
    if (engine::Image* picture = star.Get()) picture->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
    if (engine::Text* label = levelText.Get()) label->SetText(std::to_string(level));
}

void LevelIcon::SetUnLock() {
    islock = false;
    UnlockTypePanel::ToggleOjectActive(lockimage, false);
    engine::Image* picture = star.Get();
    if (picture) picture->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    if (engine::Text* label = levelText.Get()) {
        label->SetEnabled(true);
        label->SetText(std::to_string(level));
    }
    if (!picture || starSprites.empty()) return;
    // With four pictures last is 3, so a count of 5 shows picture 3 and -1 shows picture 0. The
    // empty check above keeps the clamp's upper bound from being -1.
    const int32_t last = static_cast<int32_t>(starSprites.size()) - 1;
    picture->SetSpriteRef(starSprites[static_cast<size_t>(std::clamp(starCount, 0, last))]);
}

void LevelIcon::OnClick() {
    audiomanager::AudioManager::PlaySound(select_names::ClickSound);
    if (islock) return;
    // The level is stored before the scene load is requested; without user data the load still
    // goes ahead.
    if (Main* main = Main::Sington()) {
        if (auto user = main->GetUserData()) user->set_nowlevel(level);
    }
    Loading::LoadScene(select_names::LevelScene, select_names::LoadingScene);
}
