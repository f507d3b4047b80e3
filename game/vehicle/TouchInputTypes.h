#pragma once
// Registers the game's touch and tilt input components.

namespace engine {
class TypeRegistry;
}

void RegisterTouchInputTypes(engine::TypeRegistry& registry);
