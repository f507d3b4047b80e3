/*
 * Tests the tyre friction curve by itself and then wheels mounted on the shared four-wheeled rig.
 * The rig tests let the car settle, drive or hang in the air for a number of steps and compare the
 * result with simple formulas for weight, torque and travel. In the rig, wheels 0 and 1 are the
 * steered front pair and 2 and 3 the driven rear pair.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "WheelRig.h"

namespace {

using namespace engine;
using testing_support::PhysicsFixture;
using testing_support::WheelRig;

class WheelColliderTest : public PhysicsFixture {};

TEST(WheelFrictionCurveTest, EvaluatesThroughExtremumToAsymptote) {
    // The curve rises to 1 at slip 0.4, falls to 0.5 at slip 0.8 and stays level from there.
    WheelFrictionCurve c{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    EXPECT_FLOAT_EQ(c.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.2f), 0.75f);  // 1 * 0.5 * (2 - 0.5)
    EXPECT_FLOAT_EQ(c.Evaluate(0.4f), 1.0f);
    // The sign of the slip does not matter.
    EXPECT_FLOAT_EQ(c.Evaluate(-0.4f), 1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.6f), 0.75f);  // half way down, smoothstep 0.5
    EXPECT_FLOAT_EQ(c.Evaluate(0.8f), 0.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(5.0f), 0.5f);
    c.stiffness = 2.0f;
    EXPECT_FLOAT_EQ(c.Evaluate(0.4f), 2.0f);
    // With stiffness 2, a value of 1.5 is 0.75 on the unscaled curve, which is met at slip 0.2
    // going up and 0.6 coming down; the round trip accepts either.
    EXPECT_FLOAT_EQ(c.Evaluate(c.SlipFor(1.5f)), 1.5f);
    // 3 is above the peak of 2, so no slip reaches it; the answer must lie beyond the peak.
    EXPECT_GT(c.SlipFor(3.0f), 0.4f);
}

TEST_F(WheelColliderTest, SuspensionAtRestCarriesTheWeight) {
    WheelRig rig = WheelRig::Build();
    FixedSteps(200);
    // Each wheel carries 1000 * 9.81 / 4 = 2452.5 N, which makes the expected compression 0.15 +
    // 2452.5 / 35000 = 0.22 m. The rig does not set the spring on its wheels, so kSpring has to
    // match the collider's default.
    const float share = WheelRig::kMass * 9.81f / 4.0f;
    // Past the rest point of the travel by weight / spring.
    const float expected = 0.5f * WheelRig::kTravel + share / WheelRig::kSpring;
    for (WheelCollider* w : rig.wheels) {
        SCOPED_TRACE(w->name());
        ASSERT_TRUE(w->isGrounded());
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.force, share, share * 0.02f);
        EXPECT_EQ(hit.collider(), rig.ground->GetComponent<BoxCollider>());
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
        Vector3 pos;
        Quaternion rot;
        w->GetWorldPose(pos, rot);
        // The wheel hangs below its transform by the travel that is not compressed, so taking that
        // drop from the full travel gives the compression.
        float compression = WheelRig::kTravel - (w->transform()->position().y - pos.y);
        EXPECT_NEAR(compression, expected, 0.003f);
        EXPECT_NEAR(pos.y, WheelRig::kRadius, 0.003f) << "the wheel sits on the ground";
    }
    EXPECT_LT(rig.Speed(), 0.01f);
}

TEST_F(WheelColliderTest, DrivesSteersAndBrakes) {
    WheelRig rig = WheelRig::Build();
    FixedSteps(50);
    rig.Motor(500.0f);
    FixedSteps(100);
    // Two wheels, 500 N m each at 0.35 m: about 2.86 m/s^2 for 2 s.
    float speed = rig.body->velocity().z;
    EXPECT_GT(speed, 4.5f);
    EXPECT_LT(speed, 6.2f);
    EXPECT_NEAR(rig.body->velocity().x, 0.0f, 0.05f);
    // Even at 4.5 m/s a wheel of radius 0.35 m that rolls without slip turns about 123 times a
    // minute.
    EXPECT_GT(rig.wheels[2]->rpm(), 100.0f);

    rig.Steer(20.0f);
    FixedSteps(50);
    EXPECT_GT(rig.car->transform()->eulerAngles().y, 10.0f);
    // A left turn wrapped into 0 to 360 degrees would pass the check above, so this bound is
    // needed too.
    EXPECT_LT(rig.car->transform()->eulerAngles().y, 180.0f) << "turned right";
    EXPECT_GT(rig.car->transform()->position().x, 0.5f);

    rig.Steer(0.0f);
    rig.Motor(0.0f);
    rig.Brake(3000.0f);
    FixedSteps(150);
    EXPECT_LT(rig.Speed(), 0.05f);
    for (WheelCollider* w : rig.wheels) EXPECT_NEAR(w->rpm(), 0.0f, 2.0f);
}

TEST_F(WheelColliderTest, WheelInTheAirHangsAtFullTravelAndSpinsFreely) {
    // No ground is built, so the wheels have nothing to touch.
    WheelRig rig = WheelRig::Build(
        Vector3(0, 50, 0), [](GameObject*) {}, false);
    rig.Motor(100.0f);
    FixedSteps(5);
    for (WheelCollider* w : rig.wheels) {
        EXPECT_FALSE(w->isGrounded());
        WheelHit hit;
        EXPECT_FALSE(w->GetGroundHit(hit));
        Vector3 pos;
        Quaternion rot;
        w->GetWorldPose(pos, rot);
        EXPECT_NEAR(w->transform()->position().y - pos.y, WheelRig::kTravel, 1e-4f);
    }
    EXPECT_GT(rig.wheels[2]->rpm(), 0.0f);
    // The front wheels get no motor torque and touch nothing, so they must not turn at all.
    EXPECT_FLOAT_EQ(rig.wheels[0]->rpm(), 0.0f);

    rig.wheels[0]->SetMotorTorque(NAN);
    rig.wheels[0]->SetRadius(0.0f);
    EXPECT_TRUE(log().Contains(LogType::Error, "WheelCollider of FL: motor torque is not finite"));
    EXPECT_TRUE(log().Contains(LogType::Warning, "WheelCollider of FL has a radius"));
    // The radius of zero is not kept; a positive one stands in its place.
    EXPECT_GT(rig.wheels[0]->radius(), 0.0f);
}

}  // namespace
