// Device facts as the SDK layer reads them, the region gate, the app,
// publisher and social links, and the once-per-version actions.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/PlatformBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "sdk/appinfo/AppInfos.h"
#include "sdk/appinfo/AppVersionAction.h"
#include "sdk/appinfo/DeviceInfo.h"
#include "sdk/appinfo/PublisherInfos.h"
#include "sdk/appinfo/SocialButtons.h"
#include "sdk/appinfo/Suoqu.h"
#include "sdk/hub/SDKManager.h"
#include "sdk/hub/SdkSettings.h"
#include "SdkFixture.h"

namespace sdk_test {
namespace {

using engine::Application;
using engine::RuntimePlatform;

class AppInfoTest : public SdkFixture {
protected:
    void UseSettings(const std::string& host, const std::string& store = "", const std::string& home = "") {
        SdkSettings s;
        s.storeWebHost = host;
        s.regionGateStoreLink = store;
        s.regionGateHomeLink = home;
        SdkSettings::Install(world(), s);
    }
};

TEST_F(AppInfoTest, LocationZoneAnswersEmptyOnEveryFailure) {
    struct Case {
        RuntimePlatform platform;
        bool helper;
        const char* zone;
        engine::LogType type;
        const char* logged;  // empty: nothing logged
    };
    const Case cases[] = {
        {RuntimePlatform::Android, true, "DE", engine::LogType::Log, ""},
        {RuntimePlatform::Android, false, "", engine::LogType::Error, "GetLocal Exption: "},
        {RuntimePlatform::LinuxEditor, true, "", engine::LogType::Log,
         "GetCountryZone. UnSupport platform:(LinuxEditor), return empty"},
        {RuntimePlatform::IPhonePlayer, true, "", engine::LogType::Error,
         "GetCountryZone. UnSupport platform:(IPhonePlayer), return empty"},
    };
    for (const Case& c : cases) {
        log().Clear();
        Application::SetPlatform(c.platform);
        engine::PlatformBridge::SetLocationZone("DE");
        engine::PlatformBridge::SetLocationHelperAvailable(c.helper);
        EXPECT_EQ(DeviceInfo::GetLocationZoneName(), c.zone);
        if (*c.logged) {
            EXPECT_TRUE(log().Contains(c.type, c.logged)) << c.logged;
            EXPECT_EQ(log().Lines().size(), 1u) << "one line per call";
        } else {
            EXPECT_TRUE(log().Lines().empty());
        }
    }
}

TEST_F(AppInfoTest, OnlySimplifiedChineseIsHeldAtTheGate) {
    UseSettings("", "https://store.example.org/dev?hl=zh_CN", "");
    const std::pair<engine::SystemLanguage, bool> cases[] = {
        {engine::SystemLanguage::ChineseSimplified, true},
        {engine::SystemLanguage::ChineseTraditional, false},
        {engine::SystemLanguage::Chinese, false},
        {engine::SystemLanguage::English, false},
    };
    for (auto [language, held] : cases) {
        Application::SetSystemLanguage(language);
        engine::SceneManager::LoadScene("Suoqu");
        Step(0.02f, 3);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), held ? "Suoqu" : "Cover") << ToString(language);
        if (!held) continue;
        engine::GameObject* cover = engine::GameObject::Find("Cover");
        ASSERT_NE(cover, nullptr);
        EXPECT_TRUE(cover->activeInHierarchy());
        Suoqu* gate = engine::Object::FindObjectOfType<Suoqu>();
        ASSERT_NE(gate, nullptr);
        gate->OnGooglePlay();
        gate->OnHalvik();  // no home link set: logged, nothing opened
        EXPECT_EQ(Application::OpenedUrls(), std::vector<std::string>{"https://store.example.org/dev?hl=zh_CN"});
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "The region gate's home link is not set; nothing opened"));
    }
}

TEST_F(AppInfoTest, StorePagesAndLinks) {
    UseSettings("store.example.org");
    Application::SetIdentifier("org.example.parking");
    engine::GameObject* go = engine::GameObject::Create("Info");
    auto* app = go->AddComponent<AppInfos>();
    EXPECT_EQ(app->GetGameMarketUrl(), "market://details?id=org.example.parking");
    EXPECT_EQ(app->AndroidBundleID, "org.example.parking");
    app->ShowGameRatePage();
    EXPECT_TRUE(app->IsRatemeDisabled()) << "the flag is set before the page opens";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ratemeDisabled"), 1);
    app->ResetRateme();
    EXPECT_FALSE(app->IsRatemeDisabled());

    auto* pub = go->AddComponent<PublisherInfos>();
    pub->AndroidPublisherName = "Example Games";
    EXPECT_EQ(pub->GetPublisherPage(), "market://search?q=pub:Example Games");
    pub->AndroidPublisherID = "123";
    EXPECT_EQ(pub->GetPublisherPage(), "https://store.example.org/store/apps/dev?id=123");
    pub->publisherMarkDetailUrl = "market://dev?id=9";
    EXPECT_EQ(pub->GetPublisherPage(), "market://dev?id=9");

    auto* open = go->AddComponent<OpenApp>();
    const std::pair<const char*, const char*> links[] = {
        {"https://store.example.org/store/apps/details?id=x", "market://details?id=x"},
        {"market://details?id=y", "market://details?id=y"},
        {"https://example.org/page", "https://example.org/page"},
    };
    for (auto [url, target] : links) {
        open->url = url;
        EXPECT_EQ(open->TargetUrl(), target);
        EXPECT_EQ(open->url, url) << "the field stays as it was";
    }
}

TEST_F(AppInfoTest, RefusedLinksAreLoggedAndNotOpened) {
    engine::GameObject* go = engine::GameObject::Create("Info");
    auto* pub = go->AddComponent<PublisherInfos>();
    const char* bad[] = {"", "javascript:alert(1)", "https://example.org/\nHost: evil", "file:///etc/passwd"};
    for (const char* link : bad) {
        log().Clear();
        pub->twitterWebsiteLink = link;
        pub->OpenTwitterWebsite();
        EXPECT_FALSE(log().Lines().empty()) << link;
    }
    EXPECT_TRUE(Application::OpenedUrls().empty());
    UseSettings("");
    pub->AndroidPublisherID = "123";
    pub->GoToPublisherPage();  // the page needs the store host
    EXPECT_TRUE(Application::OpenedUrls().empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "The store web host is not set"));
}

TEST_F(AppInfoTest, VersionActionsRunOncePerDevice) {
    std::vector<std::string> ran;
    auto list = [&] {
        return std::vector<AppVersionAction::VersionAction>{
            {"1.0", "1", [&] { ran.push_back("1.0"); }},
            {"1.1", "2", [&]() { throw std::runtime_error("disk full"); }},
            {"1.2", "3", nullptr},
        };
    };
    auto first = list();
    AppVersionAction::VersionAction::CheckAndInvoke(first);
    EXPECT_EQ(ran, std::vector<std::string>{"1.0"});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VersionAction (1.0:1)"), 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "VersionAction (1.1:2) exception Invoke Addition Action : disk full"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VersionAction (1.1:2)"), 1) << "a failed action counts as done";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VersionAction (1.2:3)"), 1);
    EXPECT_EQ(log().Lines().back(), "End VersionAction Checker");

    log().Clear();
    auto second = list();
    AppVersionAction::VersionAction::CheckAndInvoke(second);
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_TRUE(log().Contains("VersionAction (1.0:1) Has Been Invoke Addition Action"));

    // The hub's own component lists nothing: only the closing line.
    log().Clear();
    engine::GameObject::Create("AppVersionAction")->AddComponent<AppVersionAction>();
    Step();
    EXPECT_EQ(log().Lines(), std::vector<std::string>{"End VersionAction Checker"});
}

}  // namespace
}  // namespace sdk_test
