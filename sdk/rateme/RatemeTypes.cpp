#include "sdk/rateme/RatemeTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/rateme/RatemeLevelHandler.h"

void RegisterSdkRatemeTypes(engine::TypeRegistry& registry) {
    RatemeLevelHandler::ResetStatics();
    registry.Register<RatemeLevelHandler, engine::MonoBehaviour>("RatemeLevelHandler")
        .Field("showRatemeLevelInterval", &RatemeLevelHandler::showRatemeLevelInterval)
        .Field("countLevelOnlyCurrentPlay", &RatemeLevelHandler::countLevelOnlyCurrentPlay)
        .Field("showRatemeCountLimit", &RatemeLevelHandler::showRatemeCountLimit)
        .Field("countLimitOnlyCurrentPlay", &RatemeLevelHandler::countLimitOnlyCurrentPlay)
        .Field("hasTwoLevel", &RatemeLevelHandler::hasTwoLevel)
        .Field("onlyShowDiaglogAfterGameCompleteMenu", &RatemeLevelHandler::onlyShowDiaglogAfterGameCompleteMenu)
        .Method("ShowRatemeDialog", &RatemeLevelHandler::ShowRatemeDialog)
        .Method("OnRatemeDialogClose", &RatemeLevelHandler::OnRatemeDialogClose)
        .Method("ResetPlayerPrefs", &RatemeLevelHandler::ResetPlayerPrefs);
}
