/*
 * Describes the four scene-flow components to the type registry by name. Each entry ties a text
 * name to a member, so these strings must match the names used by stored data and by calls made by
 * name. Values that the components work out while running, such as timers and load operations, are
 * not registered.
 */
#include "game/flow/FlowTypes.h"

#include "engine/core/StructFields.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/ChangeScene.h"
#include "game/flow/Loading.h"
#include "game/flow/LoadingAnimate.h"
#include "game/flow/SplashScreen.h"

void RegisterFlowTypes(engine::TypeRegistry& registry) {
    using engine::MonoBehaviour;
    // The clock value, the GUI handler id and the static last scene name are left out, as the
    // component sets them itself while it runs.
    registry.Register<ChangeScene, MonoBehaviour>("ChangeScene")
        .Field("image", &ChangeScene::image)
        .Field("nowalpha", &ChangeScene::nowalpha)
        .Field("addtime", &ChangeScene::addtime)
        .Field("isOut", &ChangeScene::isOut)
        .Field("loadName", &ChangeScene::loadName);
    // StartLoadScene is listed as a method because Loading::Start asks for it by that name through
    // Invoke; renaming one side alone would break the delayed load.
    registry.Register<Loading, MonoBehaviour>("Loading")
        .Field("value", &Loading::value)
        .Field("keepTime", &Loading::keepTime)
        .Field("isAsync", &Loading::isAsync)
        .Method("StartLoadScene", &Loading::StartLoadScene);
    registry.Register<LoadingAnimate, MonoBehaviour>("LoadingAnimate")
        .Field("loading", &LoadingAnimate::loading)
        .Field("car", &LoadingAnimate::car)
        .Field("loadingFillImage", &LoadingAnimate::loadingFillImage)
        .Field("loadingHundredPercentText", &LoadingAnimate::loadingHundredPercentText);
    using Logo = SplashScreen::SplashImage;
    // Load_Scene is the name SplashScreen::Start passes to Invoke. hasFinishLogo is not listed as
    // a field, but the ChangeScene method sets it.
    registry.Register<SplashScreen, MonoBehaviour>("SplashScreen")
        .Field("menuAnalyticsName", &SplashScreen::menuAnalyticsName)
        .Field("showPromotMoreGameList", &SplashScreen::showPromotMoreGameList)
        .Field("showSplashLoadingAd", &SplashScreen::showSplashLoadingAd)
        .Field("additionPreloadSceneDelay", &SplashScreen::additionPreloadSceneDelay)
        .Field("preloadScene", &SplashScreen::preloadScene)
        .Field("firstStartUpScene", &SplashScreen::firstStartUpScene)
        .Field("prefsKey_hasStartUpBefore", &SplashScreen::prefsKey_hasStartUpBefore)
        .Field("splashImage", &SplashScreen::splashImage)
        .StructList("splashAnims", &SplashScreen::splashAnims,
                    [](engine::StructLayout<Logo>& l) {
                        // Each element of splashAnims is a plain struct and not a component, so
                        // its layout is described here, field by field.
                        l.Field("splashSprite", &Logo::splashSprite)
                            .Field("initColor", &Logo::initColor)
                            .Field("showColor", &Logo::showColor)
                            .Field("showDuration", &Logo::showDuration)
                            .Field("keepDuration", &Logo::keepDuration)
                            .Field("hideDuration", &Logo::hideDuration)
                            .Field("hideColor", &Logo::hideColor)
                            .Field("useScale", &Logo::useScale);
                    })
        .Method("Load_Scene", &SplashScreen::Load_Scene)
        .Method("ChangeScene", &SplashScreen::ChangeScene)
        .Method("CheckShowAd", &SplashScreen::CheckShowAd);
}
