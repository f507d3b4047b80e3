/*
 * Registers AdEventReceiver under its own name, paired with engine::MonoBehaviour, in the given
 * registry.
 */
#include "ads/AdsPlatformTypes.h"

#include "ads/AdEventReceiver.h"
#include "engine/core/TypeRegistry.h"

namespace ads {

void RegisterAdClientTypes(engine::TypeRegistry& registry) {
    registry.Register<AdEventReceiver, engine::MonoBehaviour>("AdEventReceiver");
}

}  // namespace ads
