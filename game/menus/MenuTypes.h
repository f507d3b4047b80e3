#pragma once
// Registers the menu components: the sound settings and the background
// music starter.

namespace engine {
class TypeRegistry;
}

void RegisterMenuTypes(engine::TypeRegistry& registry);
