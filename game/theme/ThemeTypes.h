#pragma once
// Registers the map theming components: the scene dresser, the view and
// scenery skins, the scenery group's operations and the components that
// vary a scene once.

namespace engine {
class TypeRegistry;
}

void RegisterThemeTypes(engine::TypeRegistry& registry);
