#include "ui/dialogs/DialogTypes.h"

#include "ui/controls/ChangeText.h"
#include "ui/controls/ChangeTips.h"
#include "ui/controls/ContentScrollAnimation.h"
#include "ui/controls/ScrollableText.h"
#include "ui/dialogs/FinalPosition.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/tween/FadeEffect.h"

void RegisterUiDialogTypes(engine::TypeRegistry& registry) {
    RegisterMessageBoxType(registry);
    RegisterInfoWindowsCtrlType(registry);
    RegisterFinalPositionType(registry);
    RegisterFadeEffectType(registry);
    RegisterScrollableTextType(registry);
    RegisterContentScrollAnimationType(registry);
    RegisterChangeTextType(registry);
    RegisterChangeTipsType(registry);
}
