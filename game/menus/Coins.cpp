/*
 * Copies the user's money into the label on a repeating call, skipping ticks without a label, Main
 * or user data.
 */
#include "game/menus/Coins.h"

#include <string>

#include "game/flow/ChangeScene.h"
#include "game/shell/Main.h"

void Coins::Start() { InvokeRepeating("FreashCoins", 0.01f, 0.5f); }

void Coins::FreashCoins() {
    engine::Text* label = text.Get();
    Main* main = Main::Sington();
    if (!label || !main) return;
    if (auto user = main->GetUserData()) label->SetText(std::to_string(user->money()));
}

void Coins::OnShop() { ChangeScene::StartChange("Shop", 2.0f); }
