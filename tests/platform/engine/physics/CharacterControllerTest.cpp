/*
 * Walks one character through a small level of static boxes and reads its position and flags
 * straight after each Move, with no physics step run. The stages share the walker, so each starts
 * where the one before left it unless the transform is set first.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"

namespace {

using namespace engine;

class CharacterControllerTest : public testing_support::PhysicsFixture {
protected:
    CharacterController* Walker(const Vector3& at) {
        auto* go = GameObject::Create("walker");
        go->transform()->SetPosition(at);
        return go->AddComponent<CharacterController>();
    }
};

TEST_F(CharacterControllerTest, StandsWalksIntoWallsAndClimbsLowSteps) {
    Box("ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
    Box("wall", Vector3(0, 2, 5), Vector3(4, 4, 1));
    Box("step", Vector3(6, 0.1f, 3), Vector3(2, 0.2f, 2));
    CharacterController* walker = Walker(Vector3(0, 1.1f, 0));

    walker->Move(Vector3(0, -0.5f, 0));
    EXPECT_TRUE(walker->isGrounded());
    // The ground's top is at y = -0.5 + 0.5 = 0, so the centre rests 1.0 plus the skin above it.
    EXPECT_NEAR(walker->transform()->position().y, 1.0f + walker->skinWidth, 0.02f);

    CollisionFlags flags = walker->Move(Vector3(0, 0, 10));
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_NEAR(walker->transform()->position().z, 4.5f - 0.5f - walker->skinWidth, 0.02f);

    walker->transform()->SetPosition(Vector3(6, 1.1f, 0));
    walker->Move(Vector3(0, 0, 3));
    // The step begins at z = 2 and is 0.2 high; a walker blocked by it would stop near z = 1.5.
    EXPECT_GT(walker->transform()->position().z, 2.2f) << "past the edge of the step";
    EXPECT_GT(walker->transform()->position().y, 1.15f) << "up on the step";

    walker->Move(Vector3(NAN, 0, 0));
    EXPECT_TRUE(
        log().Contains(LogType::Error, "CharacterController of walker: the motion is not finite"));
}

}  // namespace
