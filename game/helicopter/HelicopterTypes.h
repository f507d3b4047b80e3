#pragma once
// Registers the flying vehicle's components: the flight model, its rotors
// and its rotor sound.

namespace engine {
class TypeRegistry;
}

void RegisterHelicopterTypes(engine::TypeRegistry& registry);
