/*
 * Registers MonoBehaviour under its own name, with Behaviour as its base type.
 */
#include "engine/routine/EngineRoutineTypes.h"

#include "engine/routine/MonoBehaviour.h"

namespace engine {

void RegisterEngineRoutineTypes(TypeRegistry& registry) {
    registry.Register<MonoBehaviour, Behaviour>("MonoBehaviour");
}

}  // namespace engine
