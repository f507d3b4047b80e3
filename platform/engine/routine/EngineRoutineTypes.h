#pragma once
// Registers the routine folder's component types (MonoBehaviour). The
// world registers only the core types itself, since core sits below
// routines; whoever makes a world for scripts calls this.

#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterEngineRoutineTypes(TypeRegistry& registry);

}  // namespace engine
