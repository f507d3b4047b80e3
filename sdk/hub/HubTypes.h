#pragma once
// Registration of the SDK hub's component types.

namespace engine {
class TypeRegistry;
}

// Also puts the hub's statics back to their start values, so every world
// starts without a hub.
void RegisterSdkHubTypes(engine::TypeRegistry& registry);
