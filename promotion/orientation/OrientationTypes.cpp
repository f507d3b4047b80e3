#include "promotion/orientation/OrientationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "promotion/orientation/PromotCanvasOrientation.h"
#include "promotion/orientation/PromotOrientationManager.h"

namespace PromotSystem {

void RegisterPromotOrientationTypes(engine::TypeRegistry& registry) {
    registry.Register<PromotOrientationManager, engine::MonoBehaviour>(PromotOrientationManager::kTypeName);
    using C = PromotCanvasOrientation;
    registry.Register<C, engine::MonoBehaviour>(C::kTypeName)
        .Field("showDebugLog", &C::showDebugLog)
        .Field("portraitStateItems", &C::portraitStateItems)
        .Field("landscapeStateItems", &C::landscapeStateItems)
        .Field("detectCanvasOrientation", &C::detectCanvasOrientation)
        .Field("detectCanvasOrientationDelay", &C::detectCanvasOrientationDelay)
        .Field("setDeviceOrientation", &C::setDeviceOrientation);
}

}  // namespace PromotSystem
