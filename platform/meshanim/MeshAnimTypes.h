#pragma once
// Registers the mesh animation player's component type and its asset loader.

namespace engine {
class TypeRegistry;
}

namespace meshanim {

void RegisterMeshAnimTypes(engine::TypeRegistry& registry);

}  // namespace meshanim
