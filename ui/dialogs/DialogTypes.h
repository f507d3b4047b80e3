#pragma once
// Registration of the dialogs, the fade overlay and the log, marquee and
// tip controls, so scene and template files can name them.

#include "engine/core/TypeRegistry.h"

void RegisterUiDialogTypes(engine::TypeRegistry& registry);
