#pragma once
// Registers the audio components with a type registry and the audio clip
// loader with Resources, so scene files can place sources and name clips.

namespace engine {

class TypeRegistry;

void RegisterEngineAudioTypes(TypeRegistry& registry);

}  // namespace engine
