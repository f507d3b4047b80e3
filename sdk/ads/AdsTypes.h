#pragma once
// Registration of the ad network wrapper.

namespace engine {
class TypeRegistry;
}

// Also puts the wrapper's statics back to their start values.
void RegisterSdkAdsTypes(engine::TypeRegistry& registry);
