/*
 * Registers the traffic components with their public data fields; none of their methods is
 * registered.
 */
#include "game/traffic/TrafficTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/traffic/AICar.h"
#include "game/traffic/RoadPoint.h"
#include "game/traffic/ShadowCar.h"

void RegisterTrafficTypes(engine::TypeRegistry& r) {
    using engine::MonoBehaviour;
    r.Register<RoadPoint, MonoBehaviour>("RoadPoint").Field("next", &RoadPoint::next);
    // The private idle_ flag is not a field here, since Start works it out again.
    r.Register<AICar, MonoBehaviour>("AICar")
        .Field("point", &AICar::point)
        .Field("oldRotation", &AICar::oldRotation)
        .Field("saveangle", &AICar::saveangle);
    // The replay's progress is registered beside its positions. Start still recomputes the targets
    // and the speed from nowIndex, so values given for those three do not last when a replay runs.
    r.Register<ShadowCar, MonoBehaviour>("ShadowCar")
        .Field("positions", &ShadowCar::positions)
        .Field("nowIndex", &ShadowCar::nowIndex)
        .Field("jicount", &ShadowCar::jicount)
        .Field("nowTarget", &ShadowCar::nowTarget)
        .Field("oldTarget", &ShadowCar::oldTarget)
        .Field("speed", &ShadowCar::speed);
}
