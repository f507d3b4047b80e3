#include "engine/device/DeviceTypes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Servers receive these names and numbers; a shifted table would send the
// wrong language for every value after the shift.
TEST(DeviceTypesTest, LanguageNamesMatchTheirValues) {
    const std::pair<int, const char*> anchors[] = {
        {0, "Afrikaans"},
        {6, "Chinese"},
        {10, "English"},
        {22, "Japanese"},
        {23, "Korean"},
        {31, "SerboCroatian"},
        {39, "Vietnamese"},
        {40, "ChineseSimplified"},
        {41, "ChineseTraditional"},
        {42, "Unknown"},
    };
    for (auto [value, name] : anchors)
        EXPECT_STREQ(ToString(static_cast<SystemLanguage>(value)), name);
    for (int v = 0; v <= 42; ++v) {
        SystemLanguage parsed = SystemLanguage::Unknown;
        ASSERT_TRUE(TryParse(ToString(static_cast<SystemLanguage>(v)), &parsed)) << v;
        EXPECT_EQ(static_cast<int>(parsed), v);
    }
}

TEST(DeviceTypesTest, ParseTakesExactNamesOnly) {
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    EXPECT_TRUE(TryParse("AutoRotation", &orientation));
    EXPECT_EQ(orientation, ScreenOrientation::AutoRotation);
    EXPECT_FALSE(TryParse("autorotation", &orientation));
    EXPECT_FALSE(TryParse("", &orientation));
    EXPECT_EQ(orientation, ScreenOrientation::AutoRotation);

    RuntimePlatform platform = RuntimePlatform::Android;
    EXPECT_TRUE(TryParse("IPhonePlayer", &platform));
    EXPECT_EQ(platform, RuntimePlatform::IPhonePlayer);
    EXPECT_STREQ(ToString(RuntimePlatform::Android), "Android");
    EXPECT_STREQ(ToString(DeviceOrientation::FaceDown), "FaceDown");
    EXPECT_EQ(static_cast<int>(DeviceOrientation::FaceDown), 6);
    EXPECT_STREQ(ToString(NetworkReachability::NotReachable), "NotReachable");
}

}  // namespace
}  // namespace engine
