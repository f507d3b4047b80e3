#pragma once
// Registers the level objects' component types: parking bays, bus stops
// and passengers, and the goal triggers.

namespace engine {
class TypeRegistry;
}

void RegisterObjectTypes(engine::TypeRegistry& registry);
