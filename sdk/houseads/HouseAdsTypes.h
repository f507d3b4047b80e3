#pragma once
// Registers the house-ad, more-games and exit components.

namespace engine {
class TypeRegistry;
}

void RegisterSdkHouseAdsTypes(engine::TypeRegistry& registry);
