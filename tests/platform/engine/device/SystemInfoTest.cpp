#include "engine/device/SystemInfo.h"

#include <gtest/gtest.h>

#include "platform/engine/device/DeviceTestFixture.h"

namespace engine {
namespace {

using SystemInfoTest = enginetest::DeviceTest;

TEST_F(SystemInfoTest, IdentifierIsMadeOnceAndKeptInTheDataFolder) {
    std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(folder.Read(SystemInfo::kIdentifierFileName), id + "\n");

    // A later run (nothing remembered) reads the same one back.
    {
        testing_support::TestWorld later;
        Application::SetPersistentDataPath(folder.path());
        EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    }

    enginetest::TempFolder other;
    Application::SetPersistentDataPath(other.path());
    EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), id);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SystemInfoTest, SettingOverridesTheStoredIdentifier) {
    std::string stored = SystemInfo::deviceUniqueIdentifier();
    SystemInfo::SetDeviceUniqueIdentifier("test-device-1");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "test-device-1");
    SystemInfo::SetDeviceUniqueIdentifier("");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), stored);
}

TEST_F(SystemInfoTest, DamagedOrUnwritableIdentifierFileFallsBack) {
    folder.Write(SystemInfo::kIdentifierFileName, "zz not hex zz\n");
    std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "is unreadable"));
    EXPECT_EQ(folder.Read(SystemInfo::kIdentifierFileName), id + "\n");

    folder.Write("plain-file", "x");
    Application::SetPersistentDataPath(folder / "plain-file/data");
    std::string runOnly = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(log.Contains(LogType::Error, folder / "plain-file/data"));
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), runOnly);
}

TEST_F(SystemInfoTest, HostFactsCanBeReplaced) {
    EXPECT_FALSE(SystemInfo::operatingSystem().empty());
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    SystemInfo::SetDeviceModel("Pixel Test");
    SystemInfo::SetOperatingSystem("Android OS 13");
    EXPECT_EQ(SystemInfo::deviceModel(), "Pixel Test");
    EXPECT_EQ(SystemInfo::operatingSystem(), "Android OS 13");
}

}  // namespace
}  // namespace engine
