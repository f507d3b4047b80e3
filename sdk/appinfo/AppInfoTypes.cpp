/*
 * Makes the settings components, link buttons, region gate and version actions known to the type
 * registry, each with the fields and methods that can be reached by name. Every type has
 * MonoBehaviour as its base. The strings repeat the C++ spelling exactly, odd ones such as
 * "iOSPubliserID" and "conver" included, so a renamed member needs its string considered as well.
 */
#include "sdk/appinfo/AppInfoTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/appinfo/AppInfos.h"
#include "sdk/appinfo/AppVersionAction.h"
#include "sdk/appinfo/PublisherInfos.h"
#include "sdk/appinfo/SocialButtons.h"
#include "sdk/appinfo/Suoqu.h"

void RegisterSdkAppInfoTypes(engine::TypeRegistry& registry) {
    using engine::MonoBehaviour;
    // ratemePrefsKey is a field like the others, so its value can differ from the default; the
    // rating flag is then read and written under that other key.
    registry.Register<AppInfos, MonoBehaviour>("AppInfos")
        .Field("appMarkDetailUrl", &AppInfos::appMarkDetailUrl)
        .Field("AndroidBundleID", &AppInfos::AndroidBundleID)
        .Field("iOSAppID", &AppInfos::iOSAppID)
        .Field("ratemePrefsKey", &AppInfos::ratemePrefsKey)
        .Method("ShowGameRatePage", &AppInfos::ShowGameRatePage)
        .Method("ResetRateme", &AppInfos::ResetRateme);
    registry.Register<PublisherInfos, MonoBehaviour>("PublisherInfos")
        .Field("publisherSupportEmail", &PublisherInfos::publisherSupportEmail)
        .Field("publisherMarkDetailUrl", &PublisherInfos::publisherMarkDetailUrl)
        .Field("AndroidPublisherID", &PublisherInfos::AndroidPublisherID)
        .Field("AndroidPublisherName", &PublisherInfos::AndroidPublisherName)
        .Field("iOSPubliserID", &PublisherInfos::iOSPubliserID)
        .Field("facebookWebsiteLink", &PublisherInfos::facebookWebsiteLink)
        .Field("twitterWebsiteLink", &PublisherInfos::twitterWebsiteLink)
        .Method("GoToPublisherPage", &PublisherInfos::GoToPublisherPage)
        .Method("OpenFacebookWebsite", &PublisherInfos::OpenFacebookWebsite)
        .Method("OpenTwitterWebsite", &PublisherInfos::OpenTwitterWebsite);
    // The two buttons are registered by type name alone, without fields or methods.
    registry.Register<FaceBookButton, MonoBehaviour>("FaceBookButton");
    registry.Register<TwitterButton, MonoBehaviour>("TwitterButton");
    registry.Register<OpenApp, MonoBehaviour>("OpenApp")
        .Field("url", &OpenApp::url)
        .Method("OpenApplication", &OpenApp::OpenApplication);
    registry.Register<Suoqu, MonoBehaviour>("Suoqu")
        .Field("conver", &Suoqu::conver)
        .Method("OnGooglePlay", &Suoqu::OnGooglePlay)
        .Method("OnHalvik", &Suoqu::OnHalvik);
    // Just the two version methods are named here; SetVersionActions is left to direct calls from
    // code.
    registry.Register<AppVersionAction, MonoBehaviour>("AppVersionAction")
        .Method("VersionCode_1_Action", &AppVersionAction::VersionCode_1_Action)
        .Method("VersionCode_2_Action", &AppVersionAction::VersionCode_2_Action);
}
