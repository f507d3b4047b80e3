#include "sdk/ads/AdsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/ads/IronSourceAdsManagers.h"

void RegisterSdkAdsTypes(engine::TypeRegistry& registry) {
    IronSourceAdsManagers::ResetStatics();
    registry.Register<IronSourceAdsManagers, engine::MonoBehaviour>("IronSourceAdsManagers")
        .Field("appKey", &IronSourceAdsManagers::appKey)
        .Field("autoRefetchWhileFetchFail", &IronSourceAdsManagers::autoRefetchWhileFetchFail)
        .Field("showDebugLog", &IronSourceAdsManagers::showDebugLog)
        .Method("FetchIntrstitialAd", &IronSourceAdsManagers::FetchIntrstitialAd)
        .Method("ShowInterstitialAds", &IronSourceAdsManagers::ShowInterstitialAds)
        .Method("validateIntegration", &IronSourceAdsManagers::validateIntegration);
}
