#pragma once
// Registration of the UI controls and scene helpers, so scene and template
// files can name them and events can call their methods by name.

#include "engine/core/TypeRegistry.h"

void RegisterUiControlTypes(engine::TypeRegistry& registry);
