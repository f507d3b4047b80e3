/*
 * Switches the screen's sleep timeout on start and on pause, focus and quit events. Each direction
 * has its own flag, and a cleared flag leaves the timeout as it is.
 */
#include "ui/time/ScreenSleepManager.h"

#include <string>

#include "engine/device/Screen.h"
#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"


namespace {
std::string TimeoutText() { return std::to_string(engine::Screen::sleepTimeout()); }
}  // namespace

void ScreenSleepManager::SetScreenNeverSleep() {
    if (disableScreenSleepWhenFocuson) engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

// With enableScreenSlepWhenQuit false, a NeverSleep set earlier stays in force through pause,
// focus loss and quit.
void ScreenSleepManager::SetScreenSleepWithSystemSetting() {
    if (enableScreenSlepWhenQuit) engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
}

void ScreenSleepManager::Reset() { gameObject()->SetName("ScreenSleepManager"); }

void ScreenSleepManager::Start() {
    // A later copy must leave here, or it would take over _instance while it is being destroyed.
    if (_instance) {
        Destroy(gameObject());
        return;
    }
    _instance = this;
    DontDestroyOnLoad(gameObject());
    SetScreenNeverSleep();
}

// The argument runs opposite to that of OnApplicationFocus: true here means the game stops.
void ScreenSleepManager::OnApplicationPause(bool pauseStatus) {
    if (pauseStatus)
        SetScreenSleepWithSystemSetting();
    else
        SetScreenNeverSleep();
    // Logged after the switch, so the text shows the resulting timeout.
    engine::Debug::Log("OnApplicationPause : " + engine::text::ToString(pauseStatus) +
                       " Sleep Time Out " + TimeoutText());
}

void ScreenSleepManager::OnApplicationFocus(bool focusStatus) {
    if (focusStatus)
        SetScreenNeverSleep();
    else
        SetScreenSleepWithSystemSetting();
    engine::Debug::Log("OnApplicationFocus : " + engine::text::ToString(focusStatus) +
                       " Sleep Time Out " + TimeoutText());
}

void ScreenSleepManager::OnApplicationQuit() {
    SetScreenSleepWithSystemSetting();
    engine::Debug::Log("OnApplicationQuit :  Sleep Time Out " + TimeoutText());
}
