#pragma once
// Names the map and level menus rely on: scenes they lead to, the named
// tween of the map lock, sounds and sprite folders.

namespace select_names {

inline constexpr const char* GarageScene = "Garage";
inline constexpr const char* LevelScene = "ingame";
inline constexpr const char* CoverScene = "Cover";
inline constexpr const char* LoadingScene = "Loading";
inline constexpr const char* LockMapTween = "LockMapButton";
inline constexpr const char* BuySound = "Buy";
inline constexpr const char* ClickSound = "Menu_Click01";
inline constexpr const char* IconPrefix = "Icon/";
// Level keys are this prefix and the level number.
inline constexpr const char* LevelKeyPrefix = "level";

}  // namespace select_names
