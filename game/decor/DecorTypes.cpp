/*
 * Registers the decorative behaviours by name, each with its base type and the fields that can be
 * reached by name.
 */
#include "game/decor/DecorTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/decor/Audience.h"
#include "game/decor/Cartest.h"
#include "game/decor/ColorDoor.h"
#include "game/decor/LampCull.h"

void RegisterDecorTypes(engine::TypeRegistry& r) {
    using engine::MonoBehaviour;
    r.Register<ColorDoor, MonoBehaviour>("ColorDoor").Field("mat", &ColorDoor::mat);
    r.Register<LightChange, MonoBehaviour>("LightChange").Field("slight", &LightChange::slight);
    // The static show belongs to the class, not to an instance, and is not registered.
    r.Register<Pai, MonoBehaviour>("Pai").Field("mat", &Pai::mat);
    r.Register<LampCull, MonoBehaviour>("LampCull").Field("light", &LampCull::light);
    r.Register<Cartest, MonoBehaviour>("Cartest")
        .Field("material", &Cartest::material)
        .Field("speed", &Cartest::speed)
        .Field("nowoffset", &Cartest::nowoffset);
    // ChangePose is registered as a method because Audience::Start passes that name to Invoke.
    // Rename both together.
    r.Register<Audience, MonoBehaviour>("Audience")
        .Field("animator", &Audience::animator)
        .Field("list", &Audience::list)
        .Method("ChangePose", &Audience::ChangePose);
}
