#pragma once
// The names level objects recognise each other by: the tag of the player's
// vehicle colliders, the object names of the parking marker and of cargo,
// the stored template of the parking progress bar, the door tween of the
// buses, the passengers' animation states and the star's sound.

namespace level_names {

inline constexpr const char* PlayerTag = "Player";
inline constexpr const char* ParkCube = "ParkCube";
inline constexpr const char* Good = "good";
inline constexpr const char* ParkInfoTemplate = "ParkInfo";
inline constexpr const char* OpenBusDoor = "OpenBusDoor";
inline constexpr const char* EatStarSound = "EatStar";
inline constexpr const char* StandState = "stand";
inline constexpr const char* IdleWalkState = "IdleWalk";
inline constexpr const char* UphillWalkState = "UphillWalk";

}  // namespace level_names
