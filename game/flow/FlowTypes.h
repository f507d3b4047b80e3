#pragma once
// Registration of the scene-flow components: the fade overlay, the loading
// scene and the splash.

namespace engine {
class TypeRegistry;
}

// Also puts the flow's statics (the last scene left, the loading target)
// back to their start values, so every world starts afresh.
void RegisterFlowTypes(engine::TypeRegistry& registry);
