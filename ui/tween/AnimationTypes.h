#pragma once
#include "engine/core/TypeRegistry.h"

// The small sprite and value animations placed on menu objects.
void RegisterUiAnimationTypes(engine::TypeRegistry& registry);
