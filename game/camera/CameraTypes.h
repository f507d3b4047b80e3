#pragma once
// Registers the chase camera and the two camera utilities.

namespace engine {
class TypeRegistry;
}

void RegisterCameraTypes(engine::TypeRegistry& registry);
