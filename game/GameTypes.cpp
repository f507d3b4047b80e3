#include "game/GameTypes.h"

#include "game/garage/UnlockTypePanel.h"
#include "game/shell/Main.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    registry.Register<Main, engine::MonoBehaviour>("Main");
    registry.Register<UnlockTypePanel, engine::MonoBehaviour>("UnlockTypePanel");
}
