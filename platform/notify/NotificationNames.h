#pragma once
// The one table of names through which level objects, vehicle graphs, the
// level rule, menus and UI tweens talk without holding references to each
// other: the notifications posted through the notification centre, and the
// messages sent to another object by calling a method by name. Spelled as
// the scenes and graphs spell them, misspellings included.

namespace notify::names {

// --- level ---------------------------------------------------------------
inline constexpr const char* ParkComplete = "ParkComplete";
inline constexpr const char* GoodAdd = "GoodAdd";
inline constexpr const char* BusPeopleGoInOver = "BusPeopleGoInOver";
inline constexpr const char* GoodChange = "GoodChange";
inline constexpr const char* EatStar = "EatStar";
inline constexpr const char* MissionComplete = "MissionComplete";
inline constexpr const char* OutSide = "OutSide";
// Posted only by vehicle behaviour graphs.
inline constexpr const char* GameFail = "GameFail";
inline constexpr const char* CarGetHurt = "CarGetHurt";
inline constexpr const char* NiceLand = "NiceLand";
inline constexpr const char* ShakeCamera = "ShakeCamera";
// Data: a table with the single entry "RideCar" -> the posting trigger.
inline constexpr const char* RideCar = "RideCar";
inline constexpr const char* UnRideCar = "UnRideCar";

// --- garage --------------------------------------------------------------
inline constexpr const char* ChangeColor = "ChangeColor";
inline constexpr const char* ChangeWheel = "ChangeWheel";
inline constexpr const char* ChangeBoard = "ChangeBoard";
inline constexpr const char* FreashPartyBusSurface = "FreashPartyBusSurface";
inline constexpr const char* PlayFire = "PlayFire";
inline constexpr const char* ResetCamera = "ResetCamera";

// --- menus ---------------------------------------------------------------
inline constexpr const char* FreashSceneChoose = "FreashSceneChoose";
inline constexpr const char* FreashInfo = "FreashInfo";
inline constexpr const char* PurchaseRewardEvent = "PurchaseRewardEvent";
inline constexpr const char* SetAllUnchoosed = "SetAllUnchoosed";
inline constexpr const char* OnPanelBack = "OnPanelBack";
inline constexpr const char* CloseAudioSource = "CloseAudioSource";
inline constexpr const char* OpenAudioSource = "OpenAudioSource";

}  // namespace notify::names

namespace notify::methods {

// Methods called by name on another object (no receiver required unless
// the caller says so).
inline constexpr const char* ParkOK = "ParkOK";
inline constexpr const char* OnWheelHitEnter = "OnWheelHitEnter";
inline constexpr const char* OnWheelHitExit = "OnWheelHitExit";
inline constexpr const char* DoRide = "DoRide";
inline constexpr const char* DoUnRide = "DoUnRide";
inline constexpr const char* FadeChange = "FadeChange";
// Sent by show/hide tweens to their own object; the audio manager's
// event-sound component answers with the UI sounds.
inline constexpr const char* ZORUUIShow = "ZORUUIShow";
inline constexpr const char* ZORUUIHide = "ZORUUIHide";
inline constexpr const char* UpgradeYes = "UpgradeYes";
inline constexpr const char* BuyCarYes = "BuyCarYes";
inline constexpr const char* GoShop = "GoShop";
inline constexpr const char* OnClick = "OnClick";
inline constexpr const char* BuyYes = "BuyYes";
inline constexpr const char* WatchBuyOk = "WatchBuyOk";

}  // namespace notify::methods
