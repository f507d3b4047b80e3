/*
 * Drives an animator through a small JSON state machine in fixed time steps and checks which state
 * it is in and how far along. The fixture parses the controller, keeps it alive and hands it to an
 * animator on a fresh object; the tests then set parameters or call for states directly, and step
 * the world to see the result. Other tests cover the inverse kinematics callback and the parser's
 * refusal of malformed input.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/render/Animator.h"
#include "support/WorldFixture.h"

namespace {

using engine::Animator;
using engine::AvatarIKGoal;

// An eighth of a second is exact in binary, so sums such as 8 x 0.125 = 1 land precisely on the
// exit time and fade ends.
constexpr float kStep = 0.125f;

// Grounded defaults to true, so only the exit time holds Jump back from returning to Idle. The
// transition into Jump starts from any state and names no duration, so it takes effect within one
// step.
constexpr const char* kController = R"({
  "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Jump", "type": "Trigger"},
                 {"name": "Grounded", "type": "Bool", "default": 1}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [{"name": "Idle", "length": 1}, {"name": "Run", "length": 0.5},
               {"name": "Jump", "length": 1, "loop": false}],
    "transitions": [
      {"from": "Idle", "to": "Run", "duration": 0.25,
       "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
      {"from": "Any", "to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]},
      {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1,
       "conditions": [{"parameter": "Grounded", "mode": "If"}]}]}]})";

// Sets a hand goal from inside the callback and counts the calls, so a test can tell how often the
// pass ran and whether the goal was kept.
class IkDriver : public engine::MonoBehaviour, public engine::IAnimatorIKHandler {
public:
    int passes = 0;
    void OnAnimatorIK(int layerIndex) override {
        ++passes;
        auto* animator = GetComponent<Animator>();
        animator->SetIKPosition(AvatarIKGoal::RightHand, {1, 2, 3});
        // Deliberately above 1: the test expects to read back 1, so weights are clamped.
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.5f);
        EXPECT_EQ(layerIndex, 0);
    }
};

class AnimatorTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        controller = engine::RuntimeAnimatorController::FromJson(kController, "test");
        ASSERT_NE(controller, nullptr);
        animator = engine::GameObject::Create("Driver")->AddComponent<Animator>();
        // The animator gets a plain pointer; the fixture's unique_ptr stays the owner and must
        // hold the controller while the animator uses it.
        animator->runtimeAnimatorController = controller.get();
    }
    std::unique_ptr<engine::RuntimeAnimatorController> controller;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TransitionsFollowParametersExitTimesAndFades) {
    // 4 x 0.125 = 0.5 s of a state 1 s long gives a normalized time of 0.5.
    Step(kStep, 4);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);

    animator->SetFloat("Speed", 1.0f);
    // This step only starts the fade. The next two supply 2 x 0.125 = 0.25 s, its whole duration,
    // which is also the time Run has played by then.
    Step(kStep);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
    Step(kStep, 2);
    EXPECT_FALSE(animator->IsInTransition(0));
    info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Run"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);  // 0.25 s of a 0.5 s state

    animator->SetTrigger("Jump");
    Step(kStep);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    // Seven steps make 0.875 s, still short of the exit time. The eighth reaches 1.0 s, and with
    // Grounded true the state returns to Idle.
    Step(kStep, 7);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));  // trigger used up
    Step(kStep);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, PlayCrossFadeAndSpeed) {
    animator->speed = 2.0f;
    animator->Play("Run");
    Step(kStep);
    // At speed 2 one step counts as 0.25 s, half of the 0.5 s state. The reported length shrinks
    // by the same factor, 0.5 / 2 = 0.25.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.25f);
    // The fade runs at the animator's speed too: each step covers 0.25 s of it, so it is under way
    // after one step and done after two.
    animator->CrossFadeInFixedTime("Idle", 0.5f);
    Step(kStep);
    EXPECT_TRUE(animator->IsInTransition(0));
    Step(kStep);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    animator->Play("Fly");
    EXPECT_TRUE(
        log().Contains(engine::LogType::Warning, "Animator.GotoState: State could not be found"));
    // Speed exists, but as a Float. Setting it as a Bool is reported as a missing parameter, so
    // the type counts as well as the name.
    animator->SetBool("Speed", true);
    EXPECT_TRUE(log().Contains("Parameter 'Speed' does not exist."));
    EXPECT_TRUE(animator->GetBool("Grounded"));
}

TEST_F(AnimatorTest, TheIkPassLetsBehavioursSetGoals) {
    auto* driver = animator->gameObject()->AddComponent<IkDriver>();
    Step(kStep);
    EXPECT_EQ(driver->passes, 1);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), engine::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
    // A disabled behaviour is left out of the pass, so the count stays at 1.
    driver->SetEnabled(false);
    Step(kStep);
    EXPECT_EQ(driver->passes, 1);
}

// Runs without the fixture, so it sets up its own world and log capture before parsing.
TEST(AnimatorControllerTest, MalformedControllersAreRefusedWithAReason) {
    testing_support::TestWorld world;
    engine::CapturedLog log;
    EXPECT_FALSE(engine::RuntimeAnimatorController::FromJson("[1]", "a"));
    // The layer has no name here, and the message checked below shows it falling back to "Base
    // Layer".
    EXPECT_FALSE(
        engine::RuntimeAnimatorController::FromJson(R"({"layers": [{"states": []}]})", "b"));
    EXPECT_FALSE(engine::RuntimeAnimatorController::FromJson(
        R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]}]})",
        "c"));
    EXPECT_TRUE(log.Contains("Animator controller a: not a JSON object."));
    EXPECT_TRUE(log.Contains("Animator controller b: layer \"Base Layer\" has no states."));
    EXPECT_TRUE(log.Contains("names an unknown state"));
}

}  // namespace
