#include "promotion/views/ViewsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "promotion/views/PromotMoreGamesList.h"

void RegisterPromotionViewsTypes(engine::TypeRegistry& registry) {
    using PromotSystem::PromotMoreGamesList;
    registry.Register<PromotMoreGamesList, engine::MonoBehaviour>("PromotMoreGamesList")
        .Field("gameTitles", &PromotMoreGamesList::gameTitles)
        .Field("allowEscapeToClose", &PromotMoreGamesList::allowEscapeToClose)
        .Field("destroyToClose", &PromotMoreGamesList::destroyToClose)
        .Field("timeFreezer", &PromotMoreGamesList::timeFreezer)
        .Field("hideItemDelay", &PromotMoreGamesList::hideItemDelay)
        .Field("rootItem", &PromotMoreGamesList::rootItem)
        .Field("forceWaitSplashAdDelay", &PromotMoreGamesList::forceWaitSplashAdDelay)
        .Field("defaultMaxTimeout", &PromotMoreGamesList::defaultMaxTimeout)
        .Field("requireResourceReady", &PromotMoreGamesList::requireResourceReady)
        .Method("CloseGameList", &PromotMoreGamesList::CloseGameList)
        .Method("DisplayGameList", &PromotMoreGamesList::DisplayGameList);
}
