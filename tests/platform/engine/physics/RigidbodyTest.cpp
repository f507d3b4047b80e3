/*
 * Compares the motion of single bodies with values worked out by hand for steps of 0.02 s. A test
 * sets a body up, queues forces or sets a pose, runs steps and then reads velocity or position
 * back. Bodies that exist together are mostly kept several metres apart so that contacts do not
 * disturb the numbers. The last test feeds in bad values and expects log lines and a state that
 * stays finite.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

namespace {

using namespace engine;
using testing_support::PhysicsFixture;

class RigidbodyTest : public PhysicsFixture {};

struct ForceCase {
    const char* name;
    ForceMode mode;
    float amount;
    float expected;  // speed after one step, mass 2, dt 0.02
};

TEST_F(RigidbodyTest, ForceModesGiveHandComputedVelocities) {
    // With mass 2 and a step of 0.02 s, an amount of 10 gives 0.1, 0.2, 5 and 10 m/s in turn: the
    // first two modes scale by time, and Force and Impulse divide by mass.
    const ForceCase cases[] = {
        {"Force", ForceMode::Force, 10.0f, 10.0f / 2.0f * 0.02f},
        {"Acceleration", ForceMode::Acceleration, 10.0f, 10.0f * 0.02f},
        {"Impulse", ForceMode::Impulse, 10.0f, 10.0f / 2.0f},
        {"VelocityChange", ForceMode::VelocityChange, 10.0f, 10.0f},
    };
    // Without gravity the queued force is the one thing that changes the speed.
    physics().SetGravity(Vector3::zero);
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody* body = Ball(c.name, Vector3(0, 100, 0));
        body->SetMass(2.0f);
        body->AddForce(Vector3(c.amount, 0, 0), c.mode);
        EXPECT_FLOAT_EQ(body->velocity().x, 0.0f) << "forces wait for the step";
        FixedSteps(1);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f);
        // Only the instant modes keep acting after their step is gone.
        FixedSteps(1);
        // The speed must be the same after a second step, which shows that the queued force was
        // applied once and then dropped.
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f);
        // The next case puts its ball at the same point, so this one has to go first.
        Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(RigidbodyTest, GravityDragAndConstraints) {
    Rigidbody* falling = Ball("falling", Vector3(0, 100, 0));
    FixedSteps(1);
    EXPECT_NEAR(falling->velocity().y, -9.81f * 0.02f, 1e-5f);

    Rigidbody* dragged = Ball("dragged", Vector3(10, 100, 0));
    dragged->SetUseGravity(false);
    dragged->SetDrag(5.0f);
    dragged->SetVelocity(Vector3(0, 0, 10));
    FixedSteps(1);
    // Drag divides the speed by 1 + drag * dt: 10 / 1.1 = 9.09, where a plain subtraction would
    // give 9.
    EXPECT_NEAR(dragged->velocity().z, 10.0f / (1.0f + 5.0f * 0.02f), 1e-4f);

    Rigidbody* planar = Ball("planar", Vector3(20, 100, 0));
    // Leaves movement along z and turning about x free, so the checks below can tell a frozen axis
    // from a body that does not move at all.
    planar->SetConstraints(RigidbodyConstraints::FreezePositionX |
                           RigidbodyConstraints::FreezeRotationY |
                           RigidbodyConstraints::FreezeRotationZ);
    planar->SetVelocity(Vector3(3, 0, 1));
    planar->AddTorque(Vector3(1, 1, 1), ForceMode::VelocityChange);
    FixedSteps(5);
    EXPECT_FLOAT_EQ(planar->transform()->position().x, 20.0f);
    EXPECT_FLOAT_EQ(planar->angularVelocity().y, 0.0f);
    EXPECT_FLOAT_EQ(planar->angularVelocity().z, 0.0f);
    EXPECT_GT(planar->angularVelocity().x, 0.5f);
    // Five steps at 1 m/s cover about 0.1 m, so the bound asks for half of that.
    EXPECT_GT(planar->transform()->position().z, 0.05f);
}

TEST_F(RigidbodyTest, AngularSpeedIsCappedAndTorqueAtPositionTurns) {
    Rigidbody* spun = Ball("spun", Vector3(0, 100, 0));
    spun->SetUseGravity(false);
    spun->SetMaxAngularVelocity(3.0f);
    spun->AddTorque(Vector3(50, 0, 0), ForceMode::VelocityChange);
    FixedSteps(1);
    // The cap applies to the length of the angular velocity: 50 was asked for and 3 remains.
    EXPECT_NEAR(spun->angularVelocity().magnitude(), 3.0f, 1e-4f);

    Rigidbody* pushed = Ball("pushed", Vector3(10, 100, 0));
    pushed->SetUseGravity(false);
    pushed->SetAngularDrag(0.0f);
    // A push up at a point to the right of the centre turns about +z... or
    // -z; either way only about z, and the centre moves up as a whole.
    pushed->AddForceAtPosition(Vector3(0, 1, 0), Vector3(10.5f, 100, 0), ForceMode::Impulse);
    FixedSteps(1);
    EXPECT_NEAR(pushed->velocity().y, 1.0f, 1e-4f);
    EXPECT_GT(std::fabs(pushed->angularVelocity().z), 0.1f);
    EXPECT_NEAR(pushed->angularVelocity().x, 0.0f, 1e-6f);
}

TEST_F(RigidbodyTest, BodyComesToRestOnTheGroundAndSleeps) {
    Box("ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    Rigidbody* ball = Ball("ball", Vector3(0, 2, 0));
    // Four seconds: the fall of 1.5 m takes about 0.55 s, and the rest is time to settle and fall
    // asleep.
    FixedSteps(200);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
    EXPECT_TRUE(ball->IsSleeping());
    ball->AddForce(Vector3(0, 5, 0), ForceMode::VelocityChange);
    // The force wakes the body at once, before any step runs.
    EXPECT_FALSE(ball->IsSleeping());
    FixedSteps(1);
    // At 5 m/s one step lifts the ball by about 0.1 m, from 0.5 to nearly 0.6.
    EXPECT_GT(ball->transform()->position().y, 0.55f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsMovePosition) {
    Rigidbody* mover = Ball("mover", Vector3(0, 0, 0));
    mover->SetIsKinematic(true);
    mover->MovePosition(Vector3(0, 0, 1));
    // A single step covers the whole move, and both the transform and the body must show it.
    FixedSteps(1);
    EXPECT_EQ(mover->transform()->position(), Vector3(0, 0, 1));
    EXPECT_EQ(mover->position(), Vector3(0, 0, 1));
    // Moving the transform by hand teleports a dynamic body.
    Rigidbody* body = Ball("body", Vector3(5, 0, 0));
    body->SetUseGravity(false);
    // This step lets the simulation take up the first pose, so the change that follows is a move
    // and not the starting position.
    FixedSteps(1);
    body->transform()->SetPosition(Vector3(5, 3, 0));
    FixedSteps(1);
    EXPECT_NEAR(body->position().y, 3.0f, 1e-5f);
}

TEST_F(RigidbodyTest, BadInputIsRefusedWithALogLine) {
    Rigidbody* body = Ball("bad", Vector3(0, 10, 0));
    body->SetMass(0.0f);
    // The zero is not stored; the mass stays above zero.
    EXPECT_GT(body->mass(), 0.0f);
    EXPECT_TRUE(log().Contains(LogType::Warning, "Rigidbody of bad: mass"));

    body->AddForce(Vector3(NAN, 0, 0));
    body->AddTorque(Vector3(0, INFINITY, 0), ForceMode::Impulse);
    body->SetVelocity(Vector3(NAN, NAN, NAN));
    EXPECT_TRUE(log().Contains(LogType::Error, "Rigidbody of bad: the force is not finite"));
    // Setting the transform gets past the checks on the body's own setters, so the step is what
    // has to catch this pose.
    body->transform()->SetPosition(Vector3(NAN, 0, 0));
    FixedSteps(3);
    EXPECT_TRUE(log().Contains(LogType::Error, "not a finite pose"));
    Vector3 p = body->transform()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(std::isfinite(body->velocity().x));

    // A box of no size still simulates, clamped, with a warning.
    BoxCollider* flat = Box("flat", Vector3(0, -1, 0), Vector3(10, 0, 10));
    FixedSteps(1);
    EXPECT_TRUE(log().Contains(LogType::Warning, "BoxCollider of flat has a size of zero size"));
    // The size in y was given as 0, so a positive extent shows the clamp reached the shape.
    EXPECT_GT(flat->bounds().size().y, 0.0f);
}

}  // namespace
