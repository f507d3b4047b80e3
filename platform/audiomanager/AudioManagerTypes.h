#pragma once
// Registers the audio manager's components with a type registry, and
// installs a lasting audio manager on a world for the game.

#include <string>

namespace engine {
class TypeRegistry;
class World;
}  // namespace engine

namespace audiomanager {

class AudioManager;

void RegisterAudioManagerTypes(engine::TypeRegistry& registry);

// Makes a root object "AudioManager", kept across scene loads, whose
// manager reads `settingsName`; returns the live instance when there is
// one already.
AudioManager* Install(engine::World& world, const std::string& settingsName = "Audio/AudioManager");

}  // namespace audiomanager
