#pragma once
// Registration of the SDK layer's development panels.

namespace engine {
class TypeRegistry;
}

void RegisterSdkDemoTypes(engine::TypeRegistry& registry);
