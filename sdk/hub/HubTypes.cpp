#include "sdk/hub/HubTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/hub/SDKBannerAdComponent.h"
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
        .Method("ResetRateme", &SDKManager::ResetRateme)
        .Method("GoToPublisherPage", &SDKManager::GoToPublisherPage)
        .Method("ShowGameRatePage", &SDKManager::ShowGameRatePage)
        .Method("HideBannerAd", &SDKManager::HideBannerAd)
        .Method("DestroyBannerAd", &SDKManager::DestroyBannerAd);
    registry.Register<SDKBannerAdComponent, SDKComponent>("SDKBannerAdComponent")
        .Field("destroyToClose", &SDKBannerAdComponent::destroyToClose)
        .Field("promotBannerOption", &SDKBannerAdComponent::promotBannerOption)
        .Field("ShowOption", &SDKBannerAdComponent::ShowOption)
        .Method("LoadBannerAd", &SDKBannerAdComponent::LoadBannerAd)
        .Method("CloseBanner", &SDKBannerAdComponent::CloseBanner);
    using Toggler = BannerToggler;
    registry.Register<Toggler, engine::MonoBehaviour>("BannerToggler")
        .Field("autoLockBanner", &Toggler::autoLockBanner)
        .Field("autoUnLockBanner", &Toggler::autoUnLockBanner)
        .Method("LockBanner", static_cast<void (Toggler::*)()>(&Toggler::LockBanner))
        .Method("UnLockBanner", static_cast<void (Toggler::*)()>(&Toggler::UnLockBanner));
}
