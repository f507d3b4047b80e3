/*
 * Checks how a JSON description of a device becomes settings and how those reach the rest of the
 * engine. Load reads the file from a folder and Parse takes the text itself with a label for its
 * messages; both return a plain value, and Apply then hands it to Application, Screen, SystemInfo
 * and PlatformBridge. Text that can't be read as a whole gives all the defaults and one error,
 * while a bad field loses just its own value. The fixture's log is how the tests tell a quiet
 * default from a reported one.
 */
#include "engine/device/DeviceSettings.h"

#include <gtest/gtest.h>

#include "engine/device/PlatformBridge.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "platform/engine/device/DeviceTestFixture.h"

namespace engine {
namespace {

using DeviceSettingsTest = enginetest::DeviceTest;

TEST_F(DeviceSettingsTest, FileInTheDataFolderDescribesTheDevice) {
    folder.Write(DeviceSettings::kFileName, R"({
        "platform": "IPhonePlayer",
        "systemLanguage": "ChineseSimplified",
        "internetReachability": "NotReachable",
        "locationZone": "CN",
        "installedPackages": ["com.other.game", "com.maps.app"],
        "deviceUniqueIdentifier": "fixed-id",
        "deviceModel": "Phone 9",
        "screenWidth": 2400,
        "screenHeight": 1080,
        "dpi": 400,
        "screenOrientation": "Portrait",
        "autorotateToPortrait": true,
        "deviceOrientation": "FaceUp",
        "supportsPortraitUpsideDown": false
    })");
    DeviceSettings::Load(folder.path()).Apply();
    // The message after << is evaluated only when the check fails, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Lines().front();

    EXPECT_EQ(Application::platform(), RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "fixed-id");
    EXPECT_EQ(SystemInfo::deviceModel(), "Phone 9");
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    // The file gives 2400 by 1080 but asks for Portrait, so the sides are swapped and the shorter
    // one becomes the width.
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 2400);
    EXPECT_EQ(Screen::dpi(), 400.0f);
    EXPECT_TRUE(Screen::autorotateToPortrait());
    EXPECT_FALSE(Screen::supportsPortraitUpsideDown());
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::FaceUp);
    EXPECT_EQ(PlatformBridge::InstalledPackages(),
              (std::vector<std::string>{"com.other.game", "com.maps.app"}));

    // The file made this an iPhone, where the bridge refuses to answer. Switching the platform
    // keeps the zone and packages that Apply stored.
    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(PlatformBridge::GetLocationZoneName(), "CN");
    EXPECT_TRUE(PlatformBridge::HasLaunchIntentForPackage("com.other.game"));
    // The whole package name has to match; the beginning of an installed one is not enough.
    EXPECT_FALSE(PlatformBridge::HasLaunchIntentForPackage("com.other"));
}

// Having no file is a normal case, so it logs nothing, unlike a file that is there but can't be
// read.
TEST_F(DeviceSettingsTest, MissingFileGivesTheDefaultsQuietly) {
    DeviceSettings settings = DeviceSettings::Load(folder.path());
    EXPECT_EQ(settings.platform, RuntimePlatform::Android);
    EXPECT_EQ(settings.locationZone, "US");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DeviceSettingsTest, MalformedFileIsReportedAndTheDefaultsKept) {
    // Among these are an object cut short, valid JSON that is a list and not an object, and bytes
    // that are not UTF-8.
    const char* texts[] = {"{ \"platform\": \"Android\", ", "[1, 2]", "", "\xff\xfe garbage"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        log.Clear();
        folder.Write(DeviceSettings::kFileName, text);
        DeviceSettings settings = DeviceSettings::Load(folder.path());
        EXPECT_EQ(settings.systemLanguage, SystemLanguage::English);
        auto errors = log.Lines(LogType::Error);
        // An ASSERT, because errors[0] is read next and must exist.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(folder / DeviceSettings::kFileName), std::string::npos);
        EXPECT_NE(errors[0].find("using the defaults"), std::string::npos);
    }
}

TEST_F(DeviceSettingsTest, BadFieldKeepsItsDefaultAndTheRestApplies) {
    DeviceSettings settings = DeviceSettings::Parse(R"({
        "systemLanguage": "Klingon",
        "screenWidth": -5,
        "installedPackages": ["ok", 3],
        "locationZone": "DE",
        "locationZoen": "typo"
    })",
                                                    "test");
    EXPECT_EQ(settings.systemLanguage, SystemLanguage::English);
    EXPECT_EQ(settings.screenWidth, 1280);
    // One wrong item refuses the whole list, so the valid "ok" isn't kept either.
    EXPECT_TRUE(settings.installedPackages.empty());
    EXPECT_EQ(settings.locationZone, "DE");
    // Errors follow the order in which the fields are read, not their order in the text:
    // installedPackages is reported before screenWidth although it comes later in the JSON.
    EXPECT_EQ(log.Lines(LogType::Error),
              (std::vector<std::string>{
                  "Device settings test: field \"systemLanguage\" must be the name of one of its "
                  "values, got \"Klingon\"; keeping the default",
                  "Device settings test: field \"installedPackages\" must be a list of texts, got "
                  "[\"ok\",3]; keeping the default",
                  "Device settings test: field \"screenWidth\" must be a whole number from 1 to "
                  "65535, got -5; keeping the default",
              }));
    // A misspelt name is only a warning, and the correctly spelt locationZone beside it still
    // applies.
    EXPECT_EQ(
        log.Lines(LogType::Warning),
        std::vector<std::string>{"Device settings test: unknown field \"locationZoen\" ignored"});
}

TEST_F(DeviceSettingsTest, HostileTextGivesTheDefaults) {
    // The first two nest 100000 levels deep, the second inside a known field, and must not exhaust
    // the stack. The third has a NUL byte between two objects; reading has to go by the string's
    // length and refuse what follows the first object, so neither "A" nor "B" is taken.
    const std::string texts[] = {
        std::string(100000, '[') + std::string(100000, ']'),
        R"({"deviceModel": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
        std::string(R"({"deviceModel": "A"})") + '\0' + R"({"deviceModel": "B"})",
    };
    for (const std::string& text : texts) {
        log.Clear();
        DeviceSettings settings = DeviceSettings::Parse(text, "test");
        EXPECT_EQ(settings.deviceModel, "");
        ASSERT_EQ(log.Lines(LogType::Error).size(), 1u);
        // The first two inputs are over 200000 characters long, so the error can't quote its input
        // in full.
        EXPECT_LT(log.Lines(LogType::Error)[0].size(), 300u);
    }
}

TEST_F(DeviceSettingsTest, BridgeAnswersOnAndroidWithItsHelperOnly) {
    EXPECT_EQ(PlatformBridge::GetLocationZoneName(), "US");
    // Even on Android the zone lookup needs its helper; without it the call throws and doesn't
    // fall back to the stored zone.
    PlatformBridge::SetLocationHelperAvailable(false);
    EXPECT_THROW(PlatformBridge::GetLocationZoneName(), PlatformBridgeError);
    PlatformBridge::SetLocationHelperAvailable(true);

    PlatformBridge::AddInstalledPackage("com.a.b");
    EXPECT_TRUE(PlatformBridge::HasLaunchIntentForPackage("com.a.b"));
    PlatformBridge::RemoveInstalledPackage("com.a.b");
    EXPECT_FALSE(PlatformBridge::HasLaunchIntentForPackage("com.a.b"));

    Application::SetPlatform(RuntimePlatform::LinuxEditor);
    // Written as try and catch because the text of the error is checked too; ADD_FAILURE covers
    // the case where nothing is thrown.
    try {
        PlatformBridge::GetLocationZoneName();
        ADD_FAILURE() << "expected a bridge error off Android";
    } catch (const PlatformBridgeError& e) {
        EXPECT_STREQ(e.what(), "no Android runtime on platform LinuxEditor");
    }
    // Off Android the question itself is an error, while on Android a package that isn't installed
    // simply gives false.
    EXPECT_THROW(PlatformBridge::HasLaunchIntentForPackage("com.a.b"), PlatformBridgeError);
}

}  // namespace
}  // namespace engine
