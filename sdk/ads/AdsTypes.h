#pragma once
// Registration of the ad network wrapper.

namespace engine {
class TypeRegistry;
}

void RegisterSdkAdsTypes(engine::TypeRegistry& registry);
