#pragma once
// Registers the traffic cars, their road points and the rival replay.

namespace engine {
class TypeRegistry;
}

void RegisterTrafficTypes(engine::TypeRegistry& registry);
