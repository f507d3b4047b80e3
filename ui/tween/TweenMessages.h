#pragma once
// Names the UI tweens send to their own object by method name when a show or
// hide delay ends; the audio manager's event-sound component answers them
// with UI sounds. Both tween families use the same two names.

inline constexpr const char* kShowMessage = "ZORUUIShow";
inline constexpr const char* kHideMessage = "ZORUUIHide";
