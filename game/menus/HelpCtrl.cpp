/*
 * Shows the Help tween on enable and maps each button to one scene change.
 */
#include "game/menus/HelpCtrl.h"

#include "game/flow/ChangeScene.h"
#include "ui/tween/UITween.h"

void HelpCtrl::OnEnable() { UITween::ShowTween("Help"); }
void HelpCtrl::OnPlay() { ChangeScene::StartChange("SceneSelect", 2.0f); }
void HelpCtrl::OnBack() { ChangeScene::StartChange("Cover", 2.0f); }
