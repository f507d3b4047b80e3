#pragma once
// Registers the vehicle library's component types.

namespace engine {
class TypeRegistry;
}

namespace vehicle {

void RegisterVehicleControllerTypes(engine::TypeRegistry& registry);

}  // namespace vehicle
