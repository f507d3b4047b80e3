/*
 * Binds the names of the clock, freezer and screen-sleep components, with the settings and methods
 * they expose, to their C++ members in the registry passed in. It keeps no state of its own.
 */
#include "ui/time/TimeTypes.h"

#include "ui/time/ScreenSleepManager.h"
#include "ui/time/TimeFreezer.h"
#include "ui/time/TimeManager.h"

void RegisterUiTimeTypes(engine::TypeRegistry& registry) {
    // Only the remembered scale is exposed; the freeze list is private run-time state and is
    // filled through FreezeTime, not from data.
    registry.Register<TimeManager, engine::MonoBehaviour>("TimeManager")
        .Field("preTimeScale", &TimeManager::preTimeScale);
    // The casts select the FreezeTime and UnFreezeTime members that take no arguments.
    registry.Register<TimeFreezer, engine::MonoBehaviour>("TimeFreezer")
        .Field("alwaysFreeze", &TimeFreezer::alwaysFreeze)
        .Field("alwaysUnFreeze", &TimeFreezer::alwaysUnFreeze)
        .Field("freezeTimeSceneKeywords", &TimeFreezer::freezeTimeSceneKeywords)
        .Method("CheckFreezeTime", &TimeFreezer::CheckFreezeTime)
        .Method("CheckUnFreezeTime", &TimeFreezer::CheckUnFreezeTime)
        .Method("FreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::FreezeTime))
        .Method("UnFreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::UnFreezeTime));
    // The strings repeat the member spellings, "enableScreenSlepWhenQuit" included; data that uses
    // a name stops matching if its string changes.
    registry.Register<ScreenSleepManager, engine::MonoBehaviour>("ScreenSleepManager")
        .Field("disableScreenSleepWhenFocuson", &ScreenSleepManager::disableScreenSleepWhenFocuson)
        .Field("enableScreenSlepWhenQuit", &ScreenSleepManager::enableScreenSlepWhenQuit)
        .Method("SetScreenNeverSleep", &ScreenSleepManager::SetScreenNeverSleep)
        .Method("SetScreenSleepWithSystemSetting", &ScreenSleepManager::SetScreenSleepWithSystemSetting);
}
