#pragma once
// Names the road builder and the minimap exchange with stored content: the
// two road tables, the tile child a bus stop hangs on, the names the
// rebuilt start and end tiles take, and the methods called by name.

namespace map_names {
inline constexpr const char* StraightTable = "RoadMapData/0Road";
inline constexpr const char* CornerTable = "RoadMapData/90Road";
inline constexpr const char* BusStopChild = "BusStop";
inline constexpr const char* StartTile = "Start";
inline constexpr const char* EndTile = "End";
inline constexpr const char* BatchMethod = "Batch";
inline constexpr const char* BatchObjMethod = "BatchObj";
// World units per grid cell along x and z.
inline constexpr float CellSize = 220.0f;
// Placement attempts of one generation.
inline constexpr int Attempts = 1000;
// Seconds of best time a generated road allows per tile.
inline constexpr int BestTimePerTile = 13;
}  // namespace map_names
