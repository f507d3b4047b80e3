#include "ui/UiTypes.h"

#include "ui/controls/ControlTypes.h"
#include "ui/dialogs/DialogTypes.h"
#include "ui/time/TimeTypes.h"
#include "ui/tween/AnimationTypes.h"
#include "ui/util/UtilTypes.h"
#include "ui/widget/WidgetTypes.h"

// Each folder registers its own types; this is only the list of folders.
void RegisterUiTypes(engine::TypeRegistry& registry) {
    RegisterUiTimeTypes(registry);
    RegisterUiUtilTypes(registry);
    RegisterUiAnimationTypes(registry);
    RegisterWidgetTypes(registry);
    RegisterUiDialogTypes(registry);
    RegisterUiControlTypes(registry);
}
