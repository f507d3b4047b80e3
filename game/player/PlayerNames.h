#pragma once
// Names the walker and its boarding triggers share with the scenes: the
// walker's tag, its animator triggers, the boarding sound group and the
// table type the boarding notifications carry.

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace player_names {

inline constexpr const char* WalkerTag = "Walker";
inline constexpr const char* WalkTrigger = "Walk";
inline constexpr const char* StandTrigger = "Stand";
inline constexpr const char* RideSound = "Ride";
// The single key of the boarding notifications' table.
inline constexpr const char* RideCarKey = "RideCar";

}  // namespace player_names

// Data of "RideCar" and "UnRideCar": "RideCar" -> the posting trigger.
using RideTable = std::map<std::string, engine::Ref<engine::Component>>;
