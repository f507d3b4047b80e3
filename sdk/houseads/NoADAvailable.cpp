/*
 * Hides the object by scale while the hub has a rewarded ad ready, which leaves it active so that
 * a later update can show it again; without a hub it stays visible.
 */
#include "sdk/houseads/NoADAvailable.h"

#include "sdk/hub/SDKManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

void NoADAvailable::Update() {
    SDKManager* hub = SDKManager::Instance();
    const bool ready = hub && hub->IsRewardAdReady();
    const engine::Vector3 scale = ready ? engine::Vector3(0.0f, 0.0f, 0.0f) : engine::Vector3(1.0f, 1.0f, 1.0f);
    if (transform()->localScale() != scale) transform()->SetLocalScale(scale);
}

void NoADAvailable::OnClick() { InfoWindowsCtrl::AddInfo(gameObject(), kCheckConnection, "", true, ""); }
