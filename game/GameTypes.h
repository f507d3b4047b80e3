#pragma once
#include "engine/core/TypeRegistry.h"

// The parking game's components, so scene and template files can name them.
void RegisterGameTypes(engine::TypeRegistry& registry);
