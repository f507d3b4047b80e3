#include "promotion/core/PromotCoreTypes.h"

#include "engine/core/TypeRegistry.h"
#include "promotion/core/PromotSystemManagers.h"

namespace PromotSystem {

void RegisterPromotCoreTypes(engine::TypeRegistry& registry) {
    using T = PromotSystemManagers;
    registry.Register<T, engine::MonoBehaviour>(T::kTypeName)
        .Field("debugFlag", &T::debugFlag)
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
