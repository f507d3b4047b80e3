#pragma once
// The names the level's hazards and props go by: the sound groups they
// play, the name a vehicle root carries to pass over a crumbling bridge
// unharmed, the name of the small traffic cars the lane guides straighten,
// and the methods the engine's delayed calls and the wheel reporter reach.

namespace hazard_names {

inline constexpr const char* CrashSound = "Crash";
inline constexpr const char* FireballSound = "Fireball";
inline constexpr const char* RockStartBreakSound = "RockStartBreak";
inline constexpr const char* RockBreakedSound = "RockBreaked";
inline constexpr const char* ExploSmallSound = "Explo_Small";

inline constexpr const char* WoodRoad = "woodroad";
inline constexpr const char* SmallCar = "SmallCar";

inline constexpr const char* Breaked = "Breaked";
inline constexpr const char* SetAcitve = "SetAcitve";
inline constexpr const char* SetMove = "SetMove";
inline constexpr const char* OnWheelHitEnter = "OnWheelHitEnter";
inline constexpr const char* OnWheelHitExit = "OnWheelHitExit";

}  // namespace hazard_names
