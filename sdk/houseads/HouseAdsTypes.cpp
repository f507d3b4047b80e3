/*
 * Enters the components in the type registry under their class names, each with its base type and
 * the fields and methods that can be reached by string. The strings repeat the C++ spellings, odd
 * ones included. The compiler checks the member pointers but not the texts, so renaming a member
 * does not update its string. Some public members that the components work out at run time are
 * left out.
 */
#include "sdk/houseads/HouseAdsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/houseads/CheckExitGame.h"
#include "sdk/houseads/ExitGame.h"
#include "sdk/houseads/HalvikItemShowCtrl.h"
#include "sdk/houseads/InterstitalHouseAdPanel.h"
#include "sdk/houseads/InterstitalHouseAdPanelButton.h"
#include "sdk/houseads/InterstitialAdStateButton.h"
#include "sdk/houseads/MoreGameAnimation.h"
#include "sdk/houseads/MoreGameButton.h"
#include "sdk/houseads/NoADAvailable.h"
#include "sdk/houseads/houseadnew.h"

void RegisterSdkHouseAdsTypes(engine::TypeRegistry& registry) {
    using engine::MonoBehaviour;
    // The class declares its own analytics and rotation fields, so they are listed here. The
    // banner id, click address, texture and sprite are private and are filled in by Awake and
    // loadbanner.
    registry.Register<houseadnew, SDKComponent>("houseadnew")
        .Field("analyticsKeyWord", &houseadnew::analyticsKeyWord)
        .Field("sendAnalyticsEvnet", &houseadnew::sendAnalyticsEvnet)
        .Field("showChangce", &houseadnew::showChangce)
        .Field("showCount", &houseadnew::showCount)
        .Field("saveKey", &houseadnew::saveKey)
        .Method("OnClick", &houseadnew::OnClick);
    // No method is listed, as the filter does its work in Awake. The fields share their names with
    // those of houseadnew, but that class puts its banner id in front of saveKey when it builds
    // the preference keys.
    registry.Register<HalvikItemShowCtrl, MonoBehaviour>("HalvikItemShowCtrl")
        .Field("showChangce", &HalvikItemShowCtrl::showChangce)
        .Field("showCount", &HalvikItemShowCtrl::showCount)
        .Field("saveKey", &HalvikItemShowCtrl::saveKey);
    using Panel = InterstitalHouseAdPanel;
    // The panel also uses analyticsKeyWord and sendAnalyticsEvnet, which it inherits and which are
    // not listed here. onCloseCallback is set through ShowNewGamesPanel.
    registry.Register<Panel, AnalyticsEvent>("InterstitalHouseAdPanel")
        .Field("itemRoot", &Panel::itemRoot)
        .Field("newGamePanelImage", &Panel::newGamePanelImage)
        .Field("setNativeSize", &Panel::setNativeSize)
        .Field("newGamePanelImageSprite", &Panel::newGamePanelImageSprite)
        .Field("newGamePanelGameLink", &Panel::newGamePanelGameLink)
        .Field("newGameReadyItems", &Panel::newGameReadyItems)
        .Field("newGameNoReadyItems", &Panel::newGameNoReadyItems)
        .Method("OnClickNewGame", &Panel::OnClickNewGame)
        .Method("CloseNewGamesPanel", &Panel::CloseNewGamesPanel)
        .Method("TogglePanel", &Panel::TogglePanel);
    using PanelButton = InterstitalHouseAdPanelButton;
    // The release arrives through IPointerUpHandler, so no method is named. The fields are the
    // arguments handed to InterstitalHouseAdPanel::Show.
    registry.Register<PanelButton, MonoBehaviour>("InterstitalHouseAdPanelButton")
        .Field("analyticsKeyWord", &PanelButton::analyticsKeyWord)
        .Field("showMoreGamesWhileNoReady", &PanelButton::showMoreGamesWhileNoReady)
        .Field("showPublisherPage", &PanelButton::showPublisherPage);
    // currentPromotFlag is not listed; FreshPromotState overwrites it on every update, so a value
    // set from outside would not last.
    registry.Register<MoreGameButton, MonoBehaviour>("MoreGameButton")
        .Field("promotStateObject", &MoreGameButton::promotStateObject)
        .Field("unPromotStateObject", &MoreGameButton::unPromotStateObject)
        .Field("analyticsKeyWord", &MoreGameButton::analyticsKeyWord)
        .Field("showPublisherPage", &MoreGameButton::showPublisherPage)
        .Field("dialogType", &MoreGameButton::dialogType)
        .Method("FreshPromotState", &MoreGameButton::FreshPromotState);
    // EndPlayAnimation can be called by name as well as by the callback that Update passes on;
    // either way it restarts the interval and plays the tween.
    registry.Register<MoreGameAnimation, MonoBehaviour>("MoreGameAnimation")
        .Field("hasPromote", &MoreGameAnimation::hasPromote)
        .Field("hasObject", &MoreGameAnimation::hasObject)
        .Field("noObject", &MoreGameAnimation::noObject)
        .Field("timeDuration", &MoreGameAnimation::timeDuration)
        .Field("yoAnimation", &MoreGameAnimation::yoAnimation)
        .Field("uitweenname", &MoreGameAnimation::uitweenname)
        .Method("EndPlayAnimation", &MoreGameAnimation::EndPlayAnimation);
    registry.Register<CheckExitGame, MonoBehaviour>("CheckExitGame")
        .Field("showAdaBeforeDialog", &CheckExitGame::showAdaBeforeDialog)
        .Field("exitGamePrefab", &CheckExitGame::exitGamePrefab);
    // QuitGame is reached through Yes, which logs the tap first.
    registry.Register<ExitGame, MonoBehaviour>("ExitGame")
        .Field("menuAnalyticsName", &ExitGame::menuAnalyticsName)
        .Field("moreGamesPublisherPageFlag", &ExitGame::moreGamesPublisherPageFlag)
        .Field("dialogType", &ExitGame::dialogType)
        .Method("Yes", &ExitGame::Yes)
        .Method("No", &ExitGame::No)
        .Method("ShowMoreGame", &ExitGame::ShowMoreGame);
    using StateButton = InterstitialAdStateButton;
    // adStateFlag and preAdStateFalg are public but unlisted, and Start overwrites both. In
    // DetectAdState, adType matters when autoDetectAdStateAndChangeType is false.
    registry.Register<StateButton, MonoBehaviour>("InterstitialAdStateButton")
        .Field("adType", &StateButton::adType)
        .Field("autoDetectAdStateAndChangeType", &StateButton::autoDetectAdStateAndChangeType)
        .Field("availableStateItems", &StateButton::availableStateItems)
        .Field("noAvailableStateItems", &StateButton::noAvailableStateItems)
        .Method("ShowInterstitialAds", &StateButton::ShowInterstitialAds);
    // There is no field to list: the message is a constant and readiness is asked of the hub on
    // every update.
    registry.Register<NoADAvailable, MonoBehaviour>("NoADAvailable").Method("OnClick", &NoADAvailable::OnClick);
}
