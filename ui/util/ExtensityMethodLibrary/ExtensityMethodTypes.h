#pragma once
#include "engine/core/TypeRegistry.h"

namespace ExtensityMethodLibrary {
// The library's components, so scene files and the finder can name them.
void RegisterExtensityMethodTypes(engine::TypeRegistry& registry);
}  // namespace ExtensityMethodLibrary
