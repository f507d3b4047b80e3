// The fade overlay: half a second of real time each way whatever the game
// clock says, the scene left remembered, the old scene's tweens cleared
// but not those of objects kept across loads, one change at a time, and an
// unknown target faded back over the scene that stays.

#include "game/flow/ChangeScene.h"

#include "FlowFixture.h"
#include "tween/Tweening.h"
#include "ui/time/TimeManager.h"

namespace flow_test {
namespace {

class ChangeSceneTest : public FlowFixture {};

TEST_F(ChangeSceneTest, FadesOutLoadsAndFadesInOverRealTime) {
    StartIn("Cover");
    TimeManager::SetScale(0.0f);
    int oldSceneCalls = 0, keptCalls = 0;
    engine::GameObject* keeper = engine::GameObject::Create("Keeper");
    engine::Object::DontDestroyOnLoad(keeper);
    engine::GameObject* inCover = engine::GameObject::Find("Cover");
    tween::DelayedCall(0.7f, [&] { ++oldSceneCalls; }).SetTarget(inCover->GetHandle());
    tween::DelayedCall(0.7f, [&] { ++oldSceneCalls; });
    tween::DelayedCall(0.7f, [&] { ++keptCalls; }).SetTarget(keeper->GetHandle());

    ChangeScene::StartChange("Help", 2.0f);
    ChangeScene::StartChange("Shop", 2.0f);  // a second tap in the same fade is dropped
    ASSERT_NE(Overlay(), nullptr);
    Run(0.25f);
    EXPECT_NEAR(DrawnAlpha(), 0.5f, 0.05f) << "the overlay covers half after a quarter second";
    EXPECT_EQ(Active(), "Cover");
    Run(0.3f);
    EXPECT_EQ(Active(), "Help");
    EXPECT_EQ(ChangeScene::lastSceneName, "Cover");
    EXPECT_NE(Overlay(), nullptr) << "the overlay outlives the load";
    Run(0.55f);
    EXPECT_EQ(Overlay(), nullptr) << "faded in and gone";
    EXPECT_EQ(DrawnAlpha(), -1.0f);
    EXPECT_EQ(oldSceneCalls, 0) << "the old scene's delayed calls never run";
    EXPECT_EQ(keptCalls, 1) << "calls of objects kept across loads survive the clear";
    // The title's banner starts the SDK hub, whose promotion library reports
    // that no server is set; nothing else may go wrong.
    auto errors = Errors();
    std::erase_if(errors, [](const std::string& e) { return e.rfind("PromotSystem:", 0) == 0; });
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

TEST_F(ChangeSceneTest, AnUnknownSceneFadesBackOverTheCurrentOne) {
    StartIn("Cover");
    ChangeScene::StartChange("Nowhere", 2.0f);
    Run(1.2f);
    EXPECT_EQ(Active(), "Cover");
    EXPECT_EQ(Overlay(), nullptr) << "nothing left covering the screen";
    EXPECT_FALSE(Errors().empty());
    ChangeScene::StartChange("Help", 2.0f);
    Run(0.6f);
    EXPECT_EQ(Active(), "Help") << "a later change still works";
}

}  // namespace
}  // namespace flow_test
