#include "game/GameTypes.h"

#include "game/garage/UnlockTypePanel.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    registry.Register<UnlockTypePanel, engine::MonoBehaviour>("UnlockTypePanel");
}
