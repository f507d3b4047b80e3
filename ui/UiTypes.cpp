#include "ui/UiTypes.h"

#include "ui/time/ScreenSleepManager.h"
#include "ui/util/AnimatorIKControl.h"
#include "ui/util/PivotBottomOffset.h"
#include "ui/time/TimeFreezer.h"
#include "ui/time/TimeManager.h"
#include "ui/widget/WidgetTypes.h"

void RegisterUiTypes(engine::TypeRegistry& registry) {
    registry.Register<TimeManager, engine::MonoBehaviour>("TimeManager")
        .Field("preTimeScale", &TimeManager::preTimeScale);
    registry.Register<TimeFreezer, engine::MonoBehaviour>("TimeFreezer")
        .Field("alwaysFreeze", &TimeFreezer::alwaysFreeze)
        .Field("alwaysUnFreeze", &TimeFreezer::alwaysUnFreeze)
        .Field("freezeTimeSceneKeywords", &TimeFreezer::freezeTimeSceneKeywords)
        .Method("CheckFreezeTime", &TimeFreezer::CheckFreezeTime)
        .Method("CheckUnFreezeTime", &TimeFreezer::CheckUnFreezeTime)
        .Method("FreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::FreezeTime))
        .Method("UnFreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::UnFreezeTime));
    registry.Register<ScreenSleepManager, engine::MonoBehaviour>("ScreenSleepManager")
        .Field("disableScreenSleepWhenFocuson", &ScreenSleepManager::disableScreenSleepWhenFocuson)
        .Field("enableScreenSlepWhenQuit", &ScreenSleepManager::enableScreenSlepWhenQuit)
        .Method("SetScreenNeverSleep", &ScreenSleepManager::SetScreenNeverSleep)
        .Method("SetScreenSleepWithSystemSetting", &ScreenSleepManager::SetScreenSleepWithSystemSetting);
    RegisterWidgetTypes(registry);
    registry.Register<PivotBottomOffset, engine::MonoBehaviour>("PivotBottomOffset")
        .Field("offset", &PivotBottomOffset::offset)
        .Field("lowest", &PivotBottomOffset::lowest)
        .Method("CaculateOffset", &PivotBottomOffset::CaculateOffset)
        .Method("MoveTargetOffset", &PivotBottomOffset::MoveTargetOffset)
        .Method("MoveOffset", &PivotBottomOffset::MoveOffset)
        .Method("MoveLower", &PivotBottomOffset::MoveLower)
        .Method("SetGroudPosition", &PivotBottomOffset::SetGroudPosition);
    registry.Register<AnimatorIKControl, engine::MonoBehaviour>("AnimatorIKControl")
        .Field("animator", &AnimatorIKControl::animator)
        .StructList("iKConfigures", &AnimatorIKControl::iKConfigures,
                    [](engine::StructLayout<IKConfigure>& c) {
                        c.Field("ikActive", &IKConfigure::ikActive)
                            .Field("targetIk", &IKConfigure::targetIk)
                            .Field("targetTransform", &IKConfigure::targetTransform)
                            .Field("weight", &IKConfigure::weight);
                    })
        .StructList("iKHintConfigures", &AnimatorIKControl::iKHintConfigures,
                    [](engine::StructLayout<IKHintConfigure>& c) {
                        c.Field("ikActive", &IKHintConfigure::ikActive)
                            .Field("targetIkHint", &IKHintConfigure::targetIkHint)
                            .Field("targetTransform", &IKHintConfigure::targetTransform)
                            .Field("weight", &IKHintConfigure::weight);
                    })
        .Method("DisableRender", &AnimatorIKControl::DisableRender)
        .Method("EnableRender", &AnimatorIKControl::EnableRender)
        .Method("SetIkControlWeight", &AnimatorIKControl::SetIkControlWeight)
        .Method("SetIkHintControlWeight", &AnimatorIKControl::SetIkHintControlWeight);
}
