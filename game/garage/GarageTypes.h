#pragma once
#include "engine/core/TypeRegistry.h"

// The garage's components, so scene and template files can name them.
void RegisterGarageTypes(engine::TypeRegistry& registry);
