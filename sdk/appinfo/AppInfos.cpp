/*
 * Builds the address of the game's store page, opens it for rating and keeps the flag that stops
 * the prompt in PlayerPrefs.
 */
#include "sdk/appinfo/AppInfos.h"

#include "engine/device/Application.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "promotion/platform/PromotPlatform.h"
#include "sdk/demo/SceneLoading.h"

bool AppInfos::IsRatemeDisabled() const { return engine::PlayerPrefs::GetInt(ratemePrefsKey, 0) == 1; }

void AppInfos::SetIsRatemeDisabled(bool value) { engine::PlayerPrefs::SetInt(ratemePrefsKey, value ? 1 : 0); }

std::string AppInfos::GetGameMarketUrl() {
    std::string page = appMarkDetailUrl;
    if (page.empty()) {
        AndroidBundleID = GetBundleIdentifier();
        page = "market://details?id=" + AndroidBundleID;
    }
    engine::Debug::Log("app Page:" + page);
    return page;
}

void AppInfos::ShowGameRatePage() {
    // Stored before the page opens, so the prompt stays off whether or not the player rates.
    SetIsRatemeDisabled(true);
    PromotSystem::PromotPlatform::OpenMarketPage(GetGameMarketUrl());
}

void AppInfos::ResetRateme() { engine::PlayerPrefs::SetInt(ratemePrefsKey, 0); }

std::string AppInfos::GetBundleIdentifier() { return engine::Application::identifier(); }

std::string AppInfos::GetCurrentSceneName() { return SceneLoading::GetCurrentSceneName(); }
