/*
 * Binds the manager's tunable settings to names in the type registry, so that stored scenes and
 * templates can set them in place of the defaults in the class.
 */
#include "promotion/core/PromotCoreTypes.h"

#include "engine/core/TypeRegistry.h"
#include "promotion/core/PromotSystemManagers.h"

namespace PromotSystem {

// Call this before a scene or template that names the component is loaded, since the names are
// looked up in the registry.
void RegisterPromotCoreTypes(engine::TypeRegistry& registry) {
    using T = PromotSystemManagers;
    // The member pointers are taken from outside the class, so each field bound here has to stay
    // public, those with a leading underscore included. Private members such as _bundle cannot be
    // bound this way. The type name is the same constant that Instance uses to find the template.
    registry.Register<T, engine::MonoBehaviour>(T::kTypeName)
        .Field("debugFlag", &T::debugFlag)
        .Field("_cullInstalledGames", &T::_cullInstalledGames)
        .Field("_cullEmptyOfferWallReward", &T::_cullEmptyOfferWallReward)
        .Field("promotListResourceTypes", &T::promotListResourceTypes)
        .Field("promotListReplaceRequireResourceTypes", &T::promotListReplaceRequireResourceTypes)
        .Field("promotBannerResourceTypes", &T::promotBannerResourceTypes)
        .Field("promotInterstitialResourceTypes", &T::promotInterstitialResourceTypes)
        .Field("promotFullScreenInterstitialResourceTypes", &T::promotFullScreenInterstitialResourceTypes)
        .Field("promotVideoResourceTypes", &T::promotVideoResourceTypes)
        .Field("unPromotResourceTypes", &T::unPromotResourceTypes)
        .Field("minSendEventOffsetTime", &T::minSendEventOffsetTime)
        .Field("simulateInstallInEditor", &T::simulateInstallInEditor)
        .Field("simulateInstallPercent", &T::simulateInstallPercent)
        .Field("failReconnectDelay", &T::failReconnectDelay)
        .Field("autoFreshResourceTypeTimeInterval", &T::autoFreshResourceTypeTimeInterval)
        .Field("maxVideoCacheResourceCount", &T::maxVideoCacheResourceCount)
        .Field("maxImageCacheResourceCount", &T::maxImageCacheResourceCount)
        .Field("preLoadPromotInterstitialResourceCount", &T::preLoadPromotInterstitialResourceCount)
        .Field("maxResourceLoading", &T::maxResourceLoading)
        .Field("maxExpiresResourceUrlCount", &T::maxExpiresResourceUrlCount);
}

}  // namespace PromotSystem
