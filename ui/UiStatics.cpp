/*
 * Gives the UI classes' static members their storage and, in Reset, their starting values again.
 * The constant at the end hands Reset to engine::WorldStatics during static initialisation, so no
 * caller has to set it up. A static added here needs its own line in Reset, or its value carries
 * over into the next world.
 */
#include "ui/UiStatics.h"

#include "engine/core/WorldStatics.h"
#include "ui/dialogs/FinalPosition.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/time/ScreenSleepManager.h"
#include "ui/time/TimeManager.h"
#include "ui/tween/FadeEffect.h"
#include "ui/tween/WidgetUITween.h"
#include "ui/widget/WidgetPopAndCacheButton.h"

// Defined here, beside their reset, so the reset is linked into every
// program that uses one of them.
std::vector<engine::Ref<FinalPosition>> FinalPosition::positionList;
// Has no line in Reset: a mutex cannot be assigned, and it holds no data that could carry over.
std::mutex TimeManager::instanceLock;
bool TimeManager::keepAcrossSceneLoads = true;
engine::Ref<ScreenSleepManager> ScreenSleepManager::_instance;
engine::Ref<FadeEffect> FadeEffect::single;
std::string FadeEffect::LastSceneName;
Velgora::Widget::UITween::TweenList Velgora::Widget::UITween::registry_;
std::vector<Velgora::Widget::WidgetPushData> WidgetPopAndCacheButton::cacheWidgets;

void UiStatics::Reset() {
    FinalPosition::positionList.clear();
    TimeManager::keepAcrossSceneLoads = true;
    ScreenSleepManager::_instance = {};
    FadeEffect::single = {};
    FadeEffect::LastSceneName.clear();
    Velgora::Widget::UITween::registry_.clear();
    WidgetPopAndCacheButton::cacheWidgets.clear();
}

namespace {
[[maybe_unused]] const bool kRegistered = engine::WorldStatics::Register(&UiStatics::Reset);
}
