/*
 * Enters the four rate-me components in the engine's type registry, each under its class name with
 * MonoBehaviour as base. The strings are the names by which fields and methods are registered, so
 * renaming a C++ member does not change them.
 */
#include "sdk/rateme/RatemeTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/rateme/RatemeButton.h"
#include "sdk/rateme/RatemeLevelHandler.h"
#include "sdk/rateme/StarButton.h"
#include "sdk/rateme/StarHandler.h"

void RegisterSdkRatemeTypes(engine::TypeRegistry& registry) {
    // Only the tuning values are registered. The public lists preLevelIds and nowLevelIds are left
    // out; CheckLevelTrigger refills them from PlayerPrefs.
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
    // StarClicked, HoverStar and HoverExitStar are also called directly by StarButton, so their
    // signatures are shared with it.
    registry.Register<StarHandler, engine::MonoBehaviour>("StarHandler")
        .Field("menuAnalyticsName", &StarHandler::menuAnalyticsName)
        .Field("StarRoot", &StarHandler::StarRoot)
        .Field("SelectedSprite", &StarHandler::SelectedSprite)
        .Field("UnselectedSprite", &StarHandler::UnselectedSprite)
        .Method("StarClicked", &StarHandler::StarClicked)
        .Method("NeverClicked", &StarHandler::NeverClicked)
        .Method("MaybeClicked", &StarHandler::MaybeClicked)
        .Method("HoverStar", &StarHandler::HoverStar)
        .Method("HoverExitStar", &StarHandler::HoverExitStar)
        .Method("LogButtonClickEvent", &StarHandler::LogButtonClickEvent);
    // Handler is the link to the row; while it is unset, the star's clicks and hovers do nothing.
    registry.Register<StarButton, engine::MonoBehaviour>("StarButton")
        .Field("ID", &StarButton::ID)
        .Field("Handler", &StarButton::Handler);
    // The button has no fields of its own to register.
    registry.Register<RatemeButton, engine::MonoBehaviour>("RatemeButton");
}
