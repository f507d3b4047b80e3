#pragma once
// Registers the decorative effects.

namespace engine {
class TypeRegistry;
}

void RegisterDecorTypes(engine::TypeRegistry& registry);
