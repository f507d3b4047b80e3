/*
 * Turns the title's buttons into scene changes and tweens. One flag holds whether the settings are
 * open: OnSetting flips it and OnCloseSetting clears it, so the next OnSetting after a close opens
 * them again.
 */
#include "game/menus/Cover.h"

#include "game/flow/ChangeScene.h"
#include "game/flow/Loading.h"
#include "game/shell/Main.h"
#include "ui/tween/UITween.h"

void Cover::Start() {
    if (Main* main = Main::Sington()) main->GetUserData();
    UITween::ShowTween("Cover");
}

void Cover::OnPlayer() { Loading::LoadScene("SceneSelect", "Loading"); }

void Cover::OnHelp() { ChangeScene::StartChange("Help", 2.0f); }

void Cover::OnSetting() {
    if (isSettingOpen_) {
        isSettingOpen_ = false;
        UITween::HideTween("Setting");
    } else {
        isSettingOpen_ = true;
        UITween::ShowTween("Setting");
    }
}

void Cover::OnCloseSetting() {
    UITween::HideTween("Setting");
    isSettingOpen_ = false;
}
