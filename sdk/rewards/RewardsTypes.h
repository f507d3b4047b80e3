#pragma once
// Registration of the rewarded-video buttons.

namespace engine {
class TypeRegistry;
}

void RegisterSdkRewardsTypes(engine::TypeRegistry& registry);
