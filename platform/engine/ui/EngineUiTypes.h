#pragma once
// Registration of the UI and image component types with their fields and
// methods, for scene files, Instantiate and calls by name.

namespace engine {

class TypeRegistry;

// Needs the core types registered first (the World does that).
void RegisterEngineUiTypes(TypeRegistry& registry);

}  // namespace engine
