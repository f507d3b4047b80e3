/*
 * Registers the ad wrapper with the engine's type registry: three settings as fields, and the
 * calls that take no arguments as methods. LoadBanner and ShowRewardAd need arguments and are not
 * in the list, so code calls them directly.
 */
#include "sdk/ads/AdsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/ads/IronSourceAdsManagers.h"

// The strings repeat the C++ spelling exactly, FetchIntrstitialAd included, so a lookup by name
// has to use that spelling too.
void RegisterSdkAdsTypes(engine::TypeRegistry& registry) {
    // The app key has no field: it comes from the SDK settings, never from a file.
    registry.Register<IronSourceAdsManagers, engine::MonoBehaviour>("IronSourceAdsManagers")
        .Field("ironSourceEventsPrefab", &IronSourceAdsManagers::ironSourceEventsPrefab)
        .Field("autoRefetchWhileFetchFail", &IronSourceAdsManagers::autoRefetchWhileFetchFail)
        .Field("showDebugLog", &IronSourceAdsManagers::showDebugLog)
        .Method("FetchAds", &IronSourceAdsManagers::FetchAds)
        .Method("FetchIntrstitialAd", &IronSourceAdsManagers::FetchIntrstitialAd)
        .Method("FetchBannerAd", &IronSourceAdsManagers::FetchBannerAd)
        .Method("HideBannerAd", &IronSourceAdsManagers::HideBannerAd)
        .Method("DestroyBannerAd", &IronSourceAdsManagers::DestroyBannerAd)
        .Method("ShowInterstitialAds", &IronSourceAdsManagers::ShowInterstitialAds)
        .Method("ShowInterstitialHouseAd", &IronSourceAdsManagers::ShowInterstitialHouseAd)
        .Method("validateIntegration", &IronSourceAdsManagers::validateIntegration);
}
