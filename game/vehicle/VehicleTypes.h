#pragma once
// Registers the boardable vehicle's components: VehicleController,
// WheelFollow and SetMassCenter.

namespace engine {
class TypeRegistry;
}

void RegisterVehicleTypes(engine::TypeRegistry& registry);
