#pragma once
// Names the dialogs and the fade overlay depend on: stored templates and
// the scene object that holds info dialogs. Content files use the same
// spellings, so they change together or not at all.

namespace DialogNames {

inline constexpr const char* kMessageBoxTemplate = "MessageBox";
inline constexpr const char* kInfoDialogTemplate = "Dialog";
inline constexpr const char* kFadeTemplate = "FadeCanvas";
// The scene object info dialogs are placed under.
inline constexpr const char* kDialogParent = "FWindow";

}  // namespace DialogNames
