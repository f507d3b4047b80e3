#pragma once
// Registration of the widget stack's and the UI tweens' component types, so
// scene and template files can name them, plus the widget database loader.

#include "engine/core/TypeRegistry.h"

void RegisterWidgetTypes(engine::TypeRegistry& registry);
