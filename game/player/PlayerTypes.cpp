/*
 * Describes the walker and both boarding triggers to the type registry, pairing each registered
 * name with a member. The two trigger types share one template because their members come from the
 * same base class.
 */
#include "game/player/PlayerTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/GoUpTriger.h"
#include "game/player/Player.h"
#include "game/player/RideTriger.h"

namespace {

// DoRide and DoUnRide are registered as methods because the fade reaches them by name rather than
// through a direct call. The people and rider references are not registered.
template <class T>
void RegisterTrigger(engine::TypeRegistry& r, const char* name) {
    r.Register<T, engine::MonoBehaviour>(name)
        .Field("car", &T::car)
        .Field("havePeople", &T::havePeople)
        .Method("DoRide", &T::DoRide)
        .Method("DoUnRide", &T::DoUnRide);
}

}  // namespace

void RegisterPlayerTypes(engine::TypeRegistry& r) {
    r.Register<Player, engine::MonoBehaviour>("Player")
        .Field("animator", &Player::animator)
        .Field("controller", &Player::controller)
        .Field("body", &Player::body)
        .Field("speed", &Player::speed)
        .Field("gravity", &Player::gravity)
        .Field("state", &Player::state)
        .Field("moveDirection", &Player::moveDirection)
        .Field("controlBay", &Player::controlBay)
        .Field("hasControl", &Player::hasControl)
        .Field("isRiding", &Player::isRiding);
    RegisterTrigger<RideTriger>(r, "RideTriger");
    RegisterTrigger<GoUpTriger>(r, "GoUpTriger");
}
