#pragma once
// Registers the physics components (bodies, colliders, wheels, the
// character controller) with their file fields.

namespace engine {

class TypeRegistry;

void RegisterEnginePhysicsTypes(TypeRegistry& registry);

}  // namespace engine
