/*
 * Registers Main under that name with MonoBehaviour as its base.
 */
#include "game/GameTypes.h"

#include "game/shell/Main.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    registry.Register<Main, engine::MonoBehaviour>("Main");
}
