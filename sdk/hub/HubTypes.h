#pragma once
// Registration of the SDK hub's component types.

namespace engine {
class TypeRegistry;
}

void RegisterSdkHubTypes(engine::TypeRegistry& registry);
