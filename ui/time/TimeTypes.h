#pragma once
// Registration of the time folder's components (the game clock, the freezer,
// screen sleep), so scene and template files can name them.

#include "engine/core/TypeRegistry.h"

void RegisterUiTimeTypes(engine::TypeRegistry& registry);
