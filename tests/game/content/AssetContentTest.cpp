#include <gtest/gtest.h>

#include "engine/scene/ContentCheck.h"
#include "support/SystemFixture.h"

namespace {

class AssetContentTest : public testing_support::SystemFixture {};

// Every scene and template the game ships must load with every type and
// field known, so content edits that name a missing type fail here.
TEST_F(AssetContentTest, EverySceneAndTemplateLoadsCleanly) {
    std::vector<std::string> problems = engine::ContentCheck::Run(PARKING_ASSETS_DIR);
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

}  // namespace
