#pragma once
// The names the level rule, its HUD and the follow camera address things
// by: stored templates, scene objects and tags, named tweens of the HUD,
// sound groups and playlists, the preference key of the control layout and
// the fail reasons the fail panel shows.

namespace level_names {

// --- stored templates and scene objects -------------------------------
inline constexpr const char* ViewPrefix = "View/";
inline constexpr const char* LevelPrefix = "Level/Level";
inline constexpr const char* VehiclePrefix = "Bus/";
inline constexpr const char* CarStartPoint = "CarStartPoint";
inline constexpr const char* MissionPointTag = "MissionPoint";
inline constexpr const char* CamTag = "CAM";
inline constexpr const char* ShakenCamera = "Camera";

// --- variables of the vehicle's blackboard -----------------------------
inline constexpr const char* Gas = "Gas";
inline constexpr const char* MaxGas = "MaxGas";
inline constexpr const char* Hp = "Hp";
inline constexpr const char* MaxHp = "MaxHp";

// --- named tweens --------------------------------------------------------
inline constexpr const char* StartLight = "StartLight";
inline constexpr const char* Cup1 = "Cup1";
inline constexpr const char* Cup2 = "Cup2";
inline constexpr const char* Cup3 = "Cup3";
inline constexpr const char* WinOver = "winOver";
inline constexpr const char* WinOverButtons = "winOverButtons";
inline constexpr const char* StarPrefix = "Star";
inline constexpr const char* HpEffect = "HpEffect";
inline constexpr const char* ShowInfoTween = "ShowInfo";
inline constexpr const char* PauseTween = "Pause";
inline constexpr const char* FailTween = "Fail";
inline constexpr const char* WinTween = "win";

// --- sounds and playlists -------------------------------------------------
inline constexpr const char* InGamePlaylist = "InGame";
inline constexpr const char* ReadySound = "Ready";
inline constexpr const char* TimeOutSound = "TimeOut";
inline constexpr const char* FailSound = "Fail";
inline constexpr const char* LevelCompleteSound = "LevelComplete";
inline constexpr const char* StarSoundPrefix = "level_star";
inline constexpr const char* BuySound = "Buy";

// --- texts, keys and counted events --------------------------------------
inline constexpr const char* PlayLevelEvent = "PlayLevel";
inline constexpr const char* CtrlTypeKey = "CtrlType";
inline constexpr const char* CrashedInfo = "Your vehicle crashed!";
inline constexpr const char* GoodsLostInfo = "All the goods lost!";
inline constexpr const char* GameFailTweenId = "GameFail";

// Reasons on the fail panel and in the outcome line.
inline constexpr const char* ReasonCrashed = "CRASHED";
inline constexpr const char* ReasonOutOfTime = "OUT OF TIME";
inline constexpr const char* ReasonOutOfFuel = "OUT OF FUEL";
inline constexpr const char* ReasonOutOfArea = "OUT OF AREA";
inline constexpr const char* ReasonGoodsLost = "GOODS LOST";

}  // namespace level_names
