#include "sdk/rewards/RewardsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/rewards/WatchAdButtonWithTwoStates.h"

void RegisterSdkRewardsTypes(engine::TypeRegistry& registry) {
    registry.Register<WatchAdButtonWithTwoStates, SDKComponent>("WatchAdButtonWithTwoStates");
}
