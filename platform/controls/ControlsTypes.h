#pragma once
// Registers the touch controls with a type registry, so scene files can
// place them.

namespace engine {
class TypeRegistry;
}

namespace controls {

void RegisterControlsTypes(engine::TypeRegistry& registry);

}  // namespace controls
