#pragma once
// Registration of the util folder's scene helpers (transform adjusters and
// trackers, grids, parents, offsets, IK), so scene and template files can
// name them and events can call their methods by name.

#include "engine/core/TypeRegistry.h"

void RegisterUiUtilTypes(engine::TypeRegistry& registry);
