/*
 * Checks that the control component copies its goal and hint records to the Animator's IK
 * settings. The tests fill the record lists, call OnAnimatorIK directly, since no animation pass
 * runs here, and read the result back from the Animator. The weight setters change the records,
 * and the Animator sees the new weights at the next OnAnimatorIK. Rendering is separate: Start
 * hides the meshes of goal markers, and EnableRender shows them again.
 */
#include "ui/util/AnimatorIKControl.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "support/SystemFixture.h"

using engine::AvatarIKGoal;
using engine::AvatarIKHint;
using engine::Vector3;

class AnimatorIKControlTest : public testing_support::SystemFixture {
protected:
    // Puts the Animator and the control on one object and links them by hand, so the tests do not
    // depend on the control finding its Animator.
    void SetUp() override {
        SystemFixture::SetUp();
        engine::GameObject* body = engine::GameObject::Create("body");
        animator_ = body->AddComponent<engine::Animator>();
        control_ = body->AddComponent<AnimatorIKControl>();
        control_->animator = animator_;
    }
    // Makes a target for a goal or hint at a world position. The mesh is optional, so tests can
    // cover markers with and without something to hide.
    engine::Transform* Marker(const char* name, Vector3 position, bool withMesh = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        if (withMesh) go->AddComponent<engine::MeshRenderer>();
        return go->transform();
    }
    engine::Animator* animator_ = nullptr;
    AnimatorIKControl* control_ = nullptr;
};

TEST_F(AnimatorIKControlTest, DrivesGoalsAndHintsFromMarkers) {
    engine::Transform* hand = Marker("hand", Vector3(1, 2, 3));
    engine::Transform* knee = Marker("knee", Vector3(0, 1, 0));
    control_->iKConfigures = {{true, AvatarIKGoal::RightHand, hand, 0.8f},
                              {true, AvatarIKGoal::LeftFoot, nullptr, 1.0f}};
    control_->iKHintConfigures = {{true, AvatarIKHint::LeftKnee, knee, 0.6f}};
    // Starts the foot at full weight, so the 0 expected below proves that the control released it
    // and is not just the initial value.
    animator_->SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1.0f);
    control_->OnAnimatorIK(0);
    EXPECT_EQ(animator_->GetIKPosition(AvatarIKGoal::RightHand), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(animator_->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.8f);
    // The record's single weight of 0.8 goes to both position and rotation.
    EXPECT_FLOAT_EQ(animator_->GetIKRotationWeight(AvatarIKGoal::RightHand), 0.8f);
    // Active but without a marker: released, not held.
    EXPECT_FLOAT_EQ(animator_->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0.0f);
    EXPECT_EQ(animator_->GetIKHintPosition(AvatarIKHint::LeftKnee), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(animator_->GetIKHintPositionWeight(AvatarIKHint::LeftKnee), 0.6f);
}

TEST_F(AnimatorIKControlTest, WeightSettersPickTheirRecords) {
    engine::Transform* m = Marker("m", Vector3());
    control_->iKConfigures = {{true, AvatarIKGoal::RightHand, m, 1.0f},
                              {true, AvatarIKGoal::LeftHand, m, 1.0f}};
    control_->iKHintConfigures = {{true, AvatarIKHint::LeftKnee, m, 1.0f},
                                  {true, AvatarIKHint::RightElbow, m, 1.0f}};
    // Changes the record whose goal matches and leaves the left hand at 1.
    control_->SetTargetIkControlWeight(AvatarIKGoal::RightHand, 0.5f);
    EXPECT_FLOAT_EQ(control_->iKConfigures[0].weight, 0.5f);
    EXPECT_FLOAT_EQ(control_->iKConfigures[1].weight, 1.0f);
    // Without a goal or hint argument the setter changes the whole list; the next call then raises
    // the elbow alone to 0.25.
    control_->SetIkHintControlWeight(0.0f);
    EXPECT_FLOAT_EQ(control_->iKHintConfigures[0].weight, 0.0f);
    EXPECT_FLOAT_EQ(control_->iKHintConfigures[1].weight, 0.0f);
    control_->SetTargetIkHintControlWeight(AvatarIKHint::RightElbow, 0.25f);
    EXPECT_FLOAT_EQ(control_->iKHintConfigures[1].weight, 0.25f);
    control_->SetIkControlWeight(0.1f);
    EXPECT_FLOAT_EQ(control_->iKConfigures[1].weight, 0.1f);

    // With no goal records left, the pass must still reach the hints, so the elbow weight of 0.25
    // arrives at the Animator.
    control_->iKConfigures.clear();
    control_->OnAnimatorIK(0);  // hints still apply without goal records
    EXPECT_FLOAT_EQ(animator_->GetIKHintPositionWeight(AvatarIKHint::RightElbow), 0.25f);
}

TEST_F(AnimatorIKControlTest, StartHidesGoalMarkerMeshesOnly) {
    engine::Transform* withMesh = Marker("foot", Vector3(), true);
    // A goal marker without a mesh must not upset the hiding done in Start.
    engine::Transform* bare = Marker("bare", Vector3());
    engine::Transform* hintMarker = Marker("elbow", Vector3(), true);
    control_->iKConfigures = {{true, AvatarIKGoal::LeftFoot, withMesh, 1.0f},
                              {true, AvatarIKGoal::RightFoot, bare, 1.0f}};
    control_->iKHintConfigures = {{true, AvatarIKHint::LeftElbow, hintMarker, 1.0f}};
    // The first step runs Start, which hides the foot's mesh but leaves the hint marker visible.
    Step();
    EXPECT_FALSE(withMesh->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(hintMarker->GetComponent<engine::MeshRenderer>()->enabled());
    control_->EnableRender();
    EXPECT_TRUE(withMesh->GetComponent<engine::MeshRenderer>()->enabled());
}
