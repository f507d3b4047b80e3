#pragma once
// Registers the small vehicle effects: engine sound, side lights, exhaust
// smoke, the driver figure, wheel-contact messages and the test body.

namespace engine {
class TypeRegistry;
}

void RegisterEffectTypes(engine::TypeRegistry& registry);
