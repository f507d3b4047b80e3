#pragma once
// Registers the walker and its boarding triggers.

namespace engine {
class TypeRegistry;
}

void RegisterPlayerTypes(engine::TypeRegistry& registry);
