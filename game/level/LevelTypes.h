#pragma once
// Registers the level's own component types: the level rule, its HUD, the
// control chooser, the tutorial tips and the follow camera with its zones.

namespace engine {
class TypeRegistry;
}

void RegisterLevelTypes(engine::TypeRegistry& registry);
