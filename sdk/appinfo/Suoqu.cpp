/*
 * Compares the device language once at start, then either shows the cover or loads the next scene;
 * the two link handlers read the current settings at the moment of the tap.
 */
#include "sdk/appinfo/Suoqu.h"

#include "engine/scene/SceneManager.h"
#include "sdk/appinfo/DeviceInfo.h"
#include "sdk/appinfo/SdkLinks.h"
#include "sdk/hub/SdkSettings.h"

void Suoqu::Start() {
    if (DeviceInfo::GetLanguage() == engine::SystemLanguage::ChineseSimplified) {
        if (engine::GameObject* cover = conver.Get()) cover->SetActive(true);
        return;
    }
    engine::SceneManager::LoadScene(kNextScene);
}

void Suoqu::OnGooglePlay() { SdkLinks::Open("The region gate's store link", SdkSettings::Current().regionGateStoreLink); }

void Suoqu::OnHalvik() { SdkLinks::Open("The region gate's home link", SdkSettings::Current().regionGateHomeLink); }
