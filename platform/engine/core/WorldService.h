#pragma once
// The one way process-wide facilities (preferences, device facts,
// resources, game data, log sinks) keep their state: as a service of the
// current world, started on first use and stopped with the world, so a new
// world starts from defaults and never sees the last one's leftovers. The
// static call forms the game uses (PlayerPrefs::SetInt, Screen::width)
// forward here; with no world current they log an error and give a neutral
// answer. How to add one: docs/world-services.md.

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/World.h"

namespace engine {

// Logs "<facility> used with no current world; ..." as an error.
void ReportNoWorld(std::string_view facility);

// The current world's T, started on first use (from the world when T can be
// made from one). Null, after logging an error naming `facility`, when no
// world is current.
template <class T>
T* CurrentService(std::string_view facility) {
    World* world = World::Current();
    if (!world) {
        ReportNoWorld(facility);
        return nullptr;
    }
    if (T* service = world->GetService<T>()) return service;
    if constexpr (std::is_constructible_v<T, World&>) {
        return &world->AddService(std::make_unique<T>(*world));
    } else {
        return &world->AddService(std::make_unique<T>());
    }
}

// Defaults of a service's state, for answers given with no world current:
// a constant, so nothing written without a world is ever read back.
template <class T>
inline const T kServiceDefaults{};

// For read-only calls: the current world's T, or its defaults.
template <class T>
const T& CurrentServiceOrDefaults(std::string_view facility) {
    const T* service = CurrentService<T>(facility);
    return service ? *service : kServiceDefaults<T>;
}

}  // namespace engine
