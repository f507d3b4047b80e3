#pragma once
// Registers the level hazards and moving props.

namespace engine {
class TypeRegistry;
}

void RegisterHazardTypes(engine::TypeRegistry& registry);
