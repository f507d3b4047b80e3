#pragma once
// Registration of the rate-me handler, its star face and the rate button.

namespace engine {
class TypeRegistry;
}

void RegisterSdkRatemeTypes(engine::TypeRegistry& registry);
