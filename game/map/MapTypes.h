#pragma once
// Registers the road builder's and the minimap's component types.

namespace engine {
class TypeRegistry;
}

void RegisterMapTypes(engine::TypeRegistry& registry);
