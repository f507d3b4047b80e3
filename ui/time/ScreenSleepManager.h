#pragma once
// Keeps the screen lit while the game has the focus and hands it back to
// the system's sleep setting when the game is paused, loses the focus or
// quits. One copy lives for the whole run; later copies remove themselves.

#include "engine/routine/MonoBehaviour.h"

class ScreenSleepManager : public engine::MonoBehaviour {
public:
    void SetScreenNeverSleep();
    void SetScreenSleepWithSystemSetting();

    // Authoring hook, run when the component is added or reset in an editor.
    void Reset();

    void Start() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool focusStatus) override;
    void OnApplicationQuit() override;

    bool disableScreenSleepWhenFocuson = true;
    bool enableScreenSlepWhenQuit = true;

private:
    // Reset with every new world (ui/UiStatics.cpp).
    friend struct UiStatics;
    static engine::Ref<ScreenSleepManager> _instance;
};
