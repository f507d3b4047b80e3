// Store links per platform and the installed-game check.

#include "engine/device/Application.h"
#include "engine/device/PlatformBridge.h"
#include "promotion/net/PromotResponseGameInfo.h"
#include "promotion/platform/PromotPlatform.h"
#include "support/SystemFixture.h"

namespace {

using namespace PromotSystem;
const std::string W = "https://play.google.com/store/apps/";

class PromotPlatformTest : public testing_support::SystemFixture {};

TEST_F(PromotPlatformTest, AndroidLinksOnADeviceAndInTheEditor) {
    struct Case {
        std::string url, device, editor;
    } cases[] = {
        {W + "details?id=com.a.b", "market://details?id=com.a.b", W + "details?id=com.a.b"},
        {"market://details?id=com.a.b", "market://details?id=com.a.b", W + "details?id=com.a.b"},
        {W + "developer?id=Some+Name", "market://search?q=pub:Some+Name", W + "developer?id=Some+Name"},
        {"market://search?q=pub:Some+Name", "market://search?q=pub:Some+Name", W + "developer?id=Some+Name"},
        {W + "dev?id=123", W + "dev?id=123", W + "dev?id=123"},
        {W + "DETAILS?ID=com.a.b", "market://details?id=com.a.b", W + "details?id=com.a.b"},
        {W + "details?id=x&details?id=com.a.b", "market://details?id=com.a.b", W + "details?id=com.a.b"},
        {W + "details?id=com.a.b&hl=en", "market://details?id=com.a.b&hl=en", W + "details?id=com.a.b&hl=en"},
        {W + "details?id=", W + "details?id=", W + "details?id="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PromotPlatform::CheckTargetUrl(c.url, PromotPlatformType::Android, false), c.device) << c.url;
        EXPECT_EQ(PromotPlatform::CheckTargetUrl(c.url, PromotPlatformType::Android, true), c.editor) << c.url;
    }
    EXPECT_TRUE(log().Contains("Unknown Type Url:  " + W + "details?id= --> with : [Android, details?id=, dev?id=, "
                               "search?q=pub:, market://]"));
    EXPECT_EQ(PromotPlatform::CheckTargetUrl("https://apps.apple.com/app/id42", PromotPlatformType::IOS, false),
              "itms://apps.apple.com/app/id42");
    EXPECT_EQ(PromotPlatform::CheckTargetUrl("x://y", PromotPlatformType::Android_TapTap, false), "x://y");
    EXPECT_EQ(PromotPlatform::GetTargetId("x://y", PromotPlatformType::Unknown), "");
}

TEST_F(PromotPlatformTest, OpenMarketPage) {
    engine::Application::ClearOpenedUrls();
    EXPECT_TRUE(PromotPlatform::OpenMarketPage(W + "details?id=com.a.b"));
    EXPECT_EQ(engine::Application::OpenedUrls(), std::vector<std::string>{"market://details?id=com.a.b"});
    EXPECT_FALSE(PromotPlatform::OpenMarketPage(""));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Empty appOrPublisherUrl"));
    // The opener refuses a scheme it does not know: nothing was opened.
    EXPECT_FALSE(PromotPlatform::OpenMarketPage("javascript:alert(1)"));
    EXPECT_EQ(engine::Application::OpenedUrls().size(), 1u);
}

TEST_F(PromotPlatformTest, InstalledCheck) {
    engine::PlatformBridge::SetInstalledPackages({"com.a.b"});
    const std::string url = W + "details?id=com.a.b&hl=en";
    EXPECT_TRUE(PromotPlatform::IsInstalled(PromotPlatformType::Android, url, 0));
    EXPECT_TRUE(log().Contains("com.a.b has Installed"));
    // Remembered for the run, even once removed.
    engine::PlatformBridge::SetInstalledPackages({});
    EXPECT_TRUE(PromotPlatform::IsInstalled(PromotPlatformType::Android, url, 0));
    // Negative answers are asked afresh.
    EXPECT_FALSE(PromotPlatform::IsInstalled(PromotPlatformType::Android, W + "details?id=com.c.d", 0));
    engine::PlatformBridge::SetInstalledPackages({"com.c.d"});
    EXPECT_TRUE(PromotPlatform::IsInstalled(PromotPlatformType::Android, W + "details?id=com.c.d", 0));

    EXPECT_FALSE(PromotPlatform::IsInstalled(PromotPlatformType::IOS, "https://apps.apple.com/app/id1", 0));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "didn't integrate IsInstalled method of Platform:(IOS)"));
    EXPECT_FALSE(PromotPlatform::IsInstalled(PromotPlatformType::Android, W + "details?id=&x", 0));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Empty Bundle"));

    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    PromotResponseGameInfo game;
    game.url = W + "details?id=com.c.d";
    EXPECT_EQ(PromotPlatform::GetTargetPromotPlatform(), PromotPlatformType::IOS);
    EXPECT_FALSE(PromotPlatform::IsInstalled(game));
}

}  // namespace
