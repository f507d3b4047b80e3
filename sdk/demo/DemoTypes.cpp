/*
 * Describes each development panel to the type registry: a name, a base type, and then the fields
 * and methods that can be reached by name. Each registration is one chained expression that ends
 * at its semicolon. The strings are separate from the member pointers, so renaming a member in C++
 * stops the build here, while its string stays as it was until someone edits it. The function
 * keeps no state of its own and writes only to the registry it is given.
 */
#include "sdk/demo/DemoTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/demo/AdsTestDemo.h"
#include "sdk/demo/LogApplicationPath.h"
#include "sdk/demo/MedaiPlayerTestDemo.h"
#include "sdk/demo/MessageBoxDemo.h"
#include "sdk/demo/SDKBannarTest.h"
#include "sdk/demo/SDKDemoScene.h"
#include "sdk/demo/SceneLoading.h"
#include "sdk/demo/SceneLoadingList.h"

void RegisterSdkDemoTypes(engine::TypeRegistry& registry) {
    using engine::MonoBehaviour;
    // This type exposes data alone, a single list and no methods.
    registry.Register<SceneLoadingList, MonoBehaviour>("SceneLoadingList")
        .Field("sceneList", &SceneLoadingList::sceneList);
    // LoadScene is cast to the signature that takes a DropDownItem pointer. The cast fixes which
    // overload is registered, since the bare name of an overloaded method does not say which one
    // is meant.
    registry.Register<SceneLoading, MonoBehaviour>("SceneLoading")
        .Field("loadingProcessInfoRoot", &SceneLoading::loadingProcessInfoRoot)
        .Field("loadingPercentText", &SceneLoading::loadingPercentText)
        .Field("loadingSprite", &SceneLoading::loadingSprite)
        .Field("sceneListPrefa", &SceneLoading::sceneListPrefa)
        .Field("changeButton", &SceneLoading::changeButton)
        .Method("LoadScene",
                static_cast<void (SceneLoading::*)(DropDownItem*)>(&SceneLoading::LoadScene))
        .Method("Reload", &SceneLoading::Reload)
        .Method("QuitGame", &SceneLoading::QuitGame);
    // Four methods and no fields: nothing on this panel is set through the registry.
    registry.Register<MessageBoxDemo, MonoBehaviour>("MessageBoxDemo")
        .Method("ShowOkTip", &MessageBoxDemo::ShowOkTip)
        .Method("ShowYesNo", &MessageBoxDemo::ShowYesNo)
        .Method("ShowOption", &MessageBoxDemo::ShowOption)
        .Method("ShowMessage", &MessageBoxDemo::ShowMessage);
    using D = SDKDemoScene;
    // The alias keeps the long list readable. TestAnalytics is cast to the form without
    // parameters, for the same reason as LoadScene above. Spellings such as "gameScenName" match
    // the C++ members, so keep each string and its member in step.
    registry.Register<D, MonoBehaviour>("SDKDemoScene")
        .Field("dot", &D::dot)
        .Field("speed", &D::speed)
        .Field("coverSceneName", &D::coverSceneName)
        .Field("gameScenName", &D::gameScenName)
        .Field("levelInputField", &D::levelInputField)
        .Field("levelIndexInputField", &D::levelIndexInputField)
        .Field("timeScaleText", &D::timeScaleText)
        .Field("adPositionDownItem", &D::adPositionDownItem)
        .Method("LevelIndexChange", &D::LevelIndexChange)
        .Method("LoadCoverScene", &D::LoadCoverScene)
        .Method("LoadGameScene", &D::LoadGameScene)
        .Method("LoadLevel", &D::LoadLevel)
        .Method("Reload", &D::Reload)
        .Method("TriggerComplete", &D::TriggerComplete)
        .Method("ShowWinmenuButton", &D::ShowWinmenuButton)
        .Method("ShowRateme", &D::ShowRateme)
        .Method("ResetShowRateme", &D::ResetShowRateme)
        .Method("SetTimeScaleFreeze", &D::SetTimeScaleFreeze)
        .Method("SetTimeScaleNormal", &D::SetTimeScaleNormal)
        .Method("QuitGame", &D::QuitGame)
        .Method("TestAnalytics", static_cast<void (D::*)()>(&D::TestAnalytics))
        .Method("DeleteAllPlayerPrefs", &D::DeleteAllPlayerPrefs)
        .Method("OnOfferWallReward", &D::OnOfferWallReward)
        .Method("ShowAdByPosition", &D::ShowAdByPosition);
    using A = AdsTestDemo;
    // The base given here is SDKComponent, in line with the class declaration, where the other
    // panels name MonoBehaviour. Append, Listen and the listening_ flag stay out: they are reached
    // from C++ only, and listening_ must follow the callback actually placed in the wrapper.
    registry.Register<A, SDKComponent>("AdsTestDemo")
        .Field("console", &A::console)
        .Field("manager", &A::manager)
        .Field("ironsourceDebugLog", &A::ironsourceDebugLog)
        .Field("autoRefetch", &A::autoRefetch)
        .Field("showHouseadWhileNoAds", &A::showHouseadWhileNoAds)
        .Method("ToggleIronSourceDebug", &A::ToggleIronSourceDebug)
        .Method("ToggleAutoFetch", &A::ToggleAutoFetch)
        .Method("ToggleShowHouseAdsWhileNoInterstitialAd",
                &A::ToggleShowHouseAdsWhileNoInterstitialAd)
        .Method("ValidateIntegration", &A::ValidateIntegration)
        .Method("FetchAds", &A::FetchAds)
        .Method("ShowBannerAd", &A::ShowBannerAd)
        .Method("DisplayBanenrWithoutLoad", &A::DisplayBanenrWithoutLoad)
        .Method("LoadBannerAd", &A::LoadBannerAd)
        .Method("HideBannerAd", &A::HideBannerAd)
        .Method("DestoryBanner", &A::DestoryBanner)
        .Method("ShowInterstitialAd", &A::ShowInterstitialAd)
        .Method("ShowInterstitialHouseAd", &A::ShowInterstitialHouseAd)
        .Method("ShowRewardVideo", &A::ShowRewardVideo);
    using B = SDKBannarTest;
    // Mostly data: the loader, the item lists and the type lists are fields, and two methods show
    // and close the banner.
    registry.Register<B, MonoBehaviour>("SDKBannarTest")
        .Field("admobBannerLoader", &B::admobBannerLoader)
        .Field("bannerSizeTypeItemList", &B::bannerSizeTypeItemList)
        .Field("positionTypeItemList", &B::positionTypeItemList)
        .Field("bannerPromotOptionTypeItemList", &B::bannerPromotOptionTypeItemList)
        .Field("bannerSizeTypes", &B::bannerSizeTypes)
        .Field("positionTypes", &B::positionTypes)
        .Method("CloseBannerAd", &B::CloseBannerAd)
        .Method("ShowBannerAd", &B::ShowBannerAd);
    // ItemPaths is the list that TryToCacheItem copies from, and timeFormat is the pattern that
    // Update fills every frame. The coroutine WriteItemToCache is not registered; TryToCacheItem
    // is the entry that starts it.
    registry.Register<LogApplicationPath, MonoBehaviour>("LogApplicationPath")
        .Field("timeFormat", &LogApplicationPath::timeFormat)
        .Field("timeText", &LogApplicationPath::timeText)
        .Field("infoText", &LogApplicationPath::infoText)
        .Field("ItemPaths", &LogApplicationPath::ItemPaths)
        .Method("LogApplicationPathInfo", &LogApplicationPath::LogApplicationPathInfo)
        .Method("TryToCacheItem", &LogApplicationPath::TryToCacheItem)
        .Method("OpenCacheFolder", &LogApplicationPath::OpenCacheFolder)
        .Method("Reload", &LogApplicationPath::Reload)
        .Method("Quit", &LogApplicationPath::Quit);
    using Media = MedaiPlayerTestDemo;
    // Two of these fields do not keep a registered value: Start scans the promotion cache, which
    // overwrites videoFolder and isStreamAssetFileFolder. Entries in videoFormats must be lower
    // case and without a dot, because the scan compares them with a lowered extension. The lists
    // of found files are not registered, since scans fill them. LoadVideo is cast to the overload
    // without parameters; the one that takes a path is called from the button handler.
    registry.Register<Media, MonoBehaviour>("MedaiPlayerTestDemo")
        .Field("folderInputField", &Media::folderInputField)
        .Field("videoFileInputField", &Media::videoFileInputField)
        .Field("videoFormats", &Media::videoFormats)
        .Field("videoFolder", &Media::videoFolder)
        .Field("isStreamAssetFileFolder", &Media::isStreamAssetFileFolder)
        .Field("prefab", &Media::prefab)
        .Field("buttons", &Media::buttons)
        .Field("infoText", &Media::infoText)
        .Field("stateInfoText", &Media::stateInfoText)
        .Field("videoSoundMute", &Media::videoSoundMute)
        .Field("currentSpeed", &Media::currentSpeed)
        .Field("speedList", &Media::speedList)
        .Field("currentVideoName", &Media::currentVideoName)
        .Field("videoPlayer", &Media::videoPlayer)
        .Field("scrMedia", &Media::scrMedia)
        .Method("ChangeToStreamFolder", &Media::ChangeToStreamFolder)
        .Method("ChangeToCacheDir", &Media::ChangeToCacheDir)
        .Method("ScanStreamAssetVideoFiles", &Media::ScanStreamAssetVideoFiles)
        .Method("LoadVideo", static_cast<void (Media::*)()>(&Media::LoadVideo))
        .Method("ChangeMuteState", &Media::ChangeMuteState)
        .Method("NextSpeed", &Media::NextSpeed)
        .Method("NormalSpeed", &Media::NormalSpeed)
        .Method("Play", &Media::Play)
        .Method("Pause", &Media::Pause)
        .Method("Stop", &Media::Stop)
        .Method("UnLoad", &Media::UnLoad)
        .Method("ToggleInverseLoop", &Media::ToggleInverseLoop);
}
