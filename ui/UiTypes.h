#pragma once
#include "engine/core/TypeRegistry.h"

// The UI framework's components, so scene and template files can name them:
// every folder's own registration, in an order that puts bases first.
void RegisterUiTypes(engine::TypeRegistry& registry);
