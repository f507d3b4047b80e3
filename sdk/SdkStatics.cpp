/*
 * Holds the storage of the SDK layer's class statics and the function that returns them to their
 * start values. The definitions and Reset are two lists of the same members, so a static added to
 * one needs its line in the other, with the same value. A registration at the end hands Reset to
 * the engine.
 */
#include "sdk/SdkStatics.h"

#include "engine/core/WorldStatics.h"
#include "sdk/ads/IronSourceAdsManagers.h"
#include "sdk/analytics/FirebaseSington.h"
#include "sdk/demo/SDKDemoScene.h"
#include "sdk/hub/SDKBannerAdComponent.h"
#include "sdk/hub/SDKManager.h"
#include "sdk/houseads/InterstitalHouseAdPanel.h"
#include "sdk/rateme/RatemeLevelHandler.h"

// Defined here, beside their reset, so the reset is linked into every
// program that uses one of them.
engine::Ref<SDKManager> SDKManager::instance;
bool SDKManager::firstInit = true;
bool IronSourceAdsManagers::isBannerWantShowNow = false;
bool IronSourceAdsManagers::bannerLoaded = false;
BannerShowOptions IronSourceAdsManagers::preBannerShowOptions;
engine::Ref<IronSourceAdsManagers> IronSourceAdsManagers::_instance;
bool IronSourceAdsManagers::firstInit = true;
engine::Ref<FirebaseSington> FirebaseSington::_sington;
bool SDKBannerAdComponent::hasInitAdmob = false;
int SDKDemoScene::count = 0;
engine::Ref<InterstitalHouseAdPanel> InterstitalHouseAdPanel::instance;
engine::Ref<RatemeLevelHandler> RatemeLevelHandler::instance;

void SdkStatics::Reset() {
    SDKManager::instance = {};
    SDKManager::firstInit = true;
    IronSourceAdsManagers::isBannerWantShowNow = false;
    IronSourceAdsManagers::bannerLoaded = false;
    // Empty braces build the default options: position TOP, size SmartBanner.
    IronSourceAdsManagers::preBannerShowOptions = {};
    IronSourceAdsManagers::_instance = {};
    // Instance() clears this flag at its first attempt to create the wrapper. Setting it again
    // allows one new attempt in the next world, even if the last one failed.
    IronSourceAdsManagers::firstInit = true;
    FirebaseSington::_sington = {};
    SDKBannerAdComponent::hasInitAdmob = false;
    SDKDemoScene::count = 0;
    InterstitalHouseAdPanel::instance = {};
    RatemeLevelHandler::instance = {};
}

namespace {
// The constant exists for its initializer, which makes the Register call during static
// initialization; its value is not read, hence the attribute.
[[maybe_unused]] const bool kRegistered = engine::WorldStatics::Register(&SdkStatics::Reset);
}
