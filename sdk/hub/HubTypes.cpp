#include "sdk/hub/HubTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/hub/SDKManager.h"

void RegisterSdkHubTypes(engine::TypeRegistry& registry) {
    registry.Register<SDKComponent, engine::MonoBehaviour>("SDKComponent")
        .Method("FreashData", &SDKComponent::FreashData)
        .Method("OnRewardAdCompleted", &SDKComponent::OnRewardAdCompleted);
    registry.Register<SDKManager, engine::MonoBehaviour>("SDKManager")
        .Field("showHouseAdWhileNoInterstitialAds", &SDKManager::showHouseAdWhileNoInterstitialAds)
        .Field("isAdmobBannerOpen", &SDKManager::isAdmobBannerOpen)
        .Field("isAdmobInterstitialOpen", &SDKManager::isAdmobInterstitialOpen)
        .Field("publisherInfos", &SDKManager::publisherInfos)
        .Field("appInfos", &SDKManager::appInfos)
        .Method("FreashSDKComponents", &SDKManager::FreashSDKComponents)
        .Method("CloseAdMobeBannerAllTheTime", &SDKManager::CloseAdMobeBannerAllTheTime)
        .Method("OpenAdMobeBannerAllTheTime", &SDKManager::OpenAdMobeBannerAllTheTime)
        .Method("CloseAdMobeInterstitialAllTheTime", &SDKManager::CloseAdMobeInterstitialAllTheTime)
        .Method("OpenAdMobeInterstitialAllTheTime", &SDKManager::OpenAdMobeInterstitialAllTheTime)
        .Method("OpenTwitter", &SDKManager::OpenTwitter)
        .Method("OpenFacebook", &SDKManager::OpenFacebook)
        .Method("ResetRateme", &SDKManager::ResetRateme);
}
