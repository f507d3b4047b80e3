#pragma once
// Starts the engine's own services on a world, the same way for the game
// and for tests: the player's data folder and preference store, the
// application's pause/focus/quit events forwarded to behaviours, routines,
// scene loading, input, physics, audio and the cameras. Libraries above the engine (tweens,
// physics, the system) install theirs on top.

#include <string>

#include "engine/core/World.h"

namespace engine {

struct EngineServiceSettings {
    // The player's data folder; the platform default when empty.
    std::string dataDir;
    // Open the preference store in dataDir. Tests that do not touch saved
    // data may leave it closed.
    bool openPreferences = true;
};

// Installs once per world; a second call does nothing. Everything it starts
// stops with the world.
void InstallEngineServices(World& world, const EngineServiceSettings& settings = {});

}  // namespace engine
