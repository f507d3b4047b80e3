#pragma once
#include "engine/core/TypeRegistry.h"

// The tween folder's components: the two show/hide tween families, the
// sequencer and its trigger, the fade, and the small sprite and value
// animations placed on menu objects.
void RegisterUiAnimationTypes(engine::TypeRegistry& registry);
