#pragma once
// Registers the video player.

namespace engine {
class TypeRegistry;
void RegisterEngineVideoTypes(TypeRegistry& registry);
}  // namespace engine
