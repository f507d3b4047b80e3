#pragma once
#include "engine/core/TypeRegistry.h"

// The UI framework's components, so scene and template files can name them.
void RegisterUiTypes(engine::TypeRegistry& registry);
