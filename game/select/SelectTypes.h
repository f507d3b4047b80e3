#pragma once
// Registers the map and level menus' components: the grid maker, the two
// pagers, the map page with its buttons and view, the level page with its
// buttons and the skip-offer switch.

namespace engine {
class TypeRegistry;
}

void RegisterSelectTypes(engine::TypeRegistry& registry);
