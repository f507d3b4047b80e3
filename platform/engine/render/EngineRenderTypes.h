#pragma once
// Registers the render components with a type registry, and the material
// and animator controller loaders with Resources.

namespace engine {

class TypeRegistry;

void RegisterEngineRenderTypes(TypeRegistry& registry);

}  // namespace engine
