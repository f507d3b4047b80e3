/*
 * Hands one registry to each dialog type's own registration function, so callers need a single
 * call.
 */
#include "ui/dialogs/DialogTypes.h"

#include "ui/dialogs/FinalPosition.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/dialogs/MessageBox.h"

void RegisterUiDialogTypes(engine::TypeRegistry& registry) {
    RegisterMessageBoxType(registry);
    RegisterInfoWindowsCtrlType(registry);
    RegisterFinalPositionType(registry);
}
