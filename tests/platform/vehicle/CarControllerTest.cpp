/*
 * Drives a car with four wheel colliders through fixed physics steps of 0.02 s and checks speed,
 * heading, wheel torques and ground contact. BuildCar makes the rig and wires its wheels to a
 * CarController; the tests then set the controller's inputs, or give it an axis reader, and step
 * the world. SetUp installs the physics world before a car is built. The determinism test repeats
 * one scripted drive in two separate worlds and compares hashes of the poses.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/WheelRig.h"
#include "support/WorldFixture.h"
#include "vehicle/CarController.h"

namespace {

using namespace engine;
using testing_support::WheelRig;
using vehicle::CarController;

struct Car {
    WheelRig rig;
    CarController* controller = nullptr;
};

// The rig's wheels come in the order front left, front right, rear left, rear right. Without
// ground the car rests on whatever another car's rig has put into the world, or falls.
Car BuildCar(bool withGround = true, Vector3 at = Vector3(0, 0.6f, 0)) {
    Car car;
    car.rig = WheelRig::Build(
        at, [](GameObject*) {}, withGround);
    car.controller = car.rig.car->AddComponent<CarController>();
    car.controller->FrontLeftWheelCollider = car.rig.wheels[0];
    car.controller->FrontRightWheelCollider = car.rig.wheels[1];
    car.controller->RearLeftWheelCollider = car.rig.wheels[2];
    car.controller->RearRightWheelCollider = car.rig.wheels[3];
    car.controller->engineTorque = 400.0f;
    return car;
}

class CarControllerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override { PhysicsWorld::Install(world()); }
    void FixedSteps(int n) { Step(0.02f, n); }
};

TEST_F(CarControllerTest, AcceleratesUpToItsSpeedCapThenBrakes) {
    Car car = BuildCar();
    car.controller->maxspeed = 36.0f;  // 10 m/s
    // Lets the car settle on its wheels for 0.4 s before it drives.
    FixedSteps(20);
    car.controller->throttleInput = 1.0f;
    FixedSteps(100);
    EXPECT_GT(car.controller->speed(), 10.0f);
    FixedSteps(400);
    EXPECT_GT(car.controller->speed(), 32.0f);
    EXPECT_LT(car.controller->speed(), 37.5f) << "the motor stops pushing at the cap";
    // Velocity is in metres per second while speed() is in km/h: 9 m/s is 32.4 km/h.
    EXPECT_GT(car.rig.body->velocity().z, 9.0f);

    car.controller->throttleInput = 0.0f;
    car.controller->brakeInput = 1.0f;
    FixedSteps(150);
    EXPECT_LT(car.controller->speed(), 0.2f);
}

TEST_F(CarControllerTest, SteersAndReverses) {
    Car car = BuildCar();
    FixedSteps(20);
    car.controller->throttleInput = 1.0f;
    car.controller->steerInput = -1.0f;
    FixedSteps(150);
    float yaw = car.rig.car->transform()->eulerAngles().y;
    // Angles read from 0 to 360, so a left turn of 30 degrees reads 330. The upper bound asks for
    // a turn of at least 10 degrees.
    EXPECT_GT(yaw, 180.0f) << "turned left";
    EXPECT_LT(yaw, 350.0f);
    EXPECT_FLOAT_EQ(car.rig.wheels[0]->steerAngle(), -30.0f);

    // Reverse throttle on a moving car brakes first, then drives back.
    car.controller->steerInput = 0.0f;
    car.controller->throttleInput = -1.0f;
    // Two steps are too short to stop the car, so it still rolls forward and the reverse throttle
    // has to act as a brake, with no motor torque.
    FixedSteps(2);
    EXPECT_GT(car.rig.wheels[0]->brakeTorque(), 0.0f);
    EXPECT_FLOAT_EQ(car.rig.wheels[2]->motorTorque(), 0.0f);
    FixedSteps(400);
    // Measured along the car's own forward axis, because the turn before has left it at some other
    // heading than the world's z.
    EXPECT_LT(Vector3::Dot(car.rig.body->velocity(), car.rig.car->transform()->forward()), -1.0f);
}

TEST_F(CarControllerTest, WithoutControlInputsDoNothingAndAutoBrakeHalts) {
    Car car = BuildCar();
    car.controller->canControl = false;
    car.controller->throttleInput = 1.0f;
    car.controller->steerInput = 1.0f;
    FixedSteps(100);
    EXPECT_LT(car.controller->speed(), 0.1f);
    EXPECT_FLOAT_EQ(car.rig.wheels[0]->steerAngle(), 0.0f);

    // The inputs set above are still 1, so giving control back is enough to set the car off.
    car.controller->canControl = true;
    FixedSteps(100);
    EXPECT_GT(car.controller->speed(), 5.0f);
    // What an automatic stop does: control off, auto-brake on.
    car.controller->canControl = false;
    car.controller->autoBrake = true;
    FixedSteps(200);
    EXPECT_LT(car.controller->speed(), 0.2f);
}

TEST_F(CarControllerTest, GroundContactAsksTheFourMainWheels) {
    Car car = BuildCar();
    FixedSteps(10);
    EXPECT_TRUE(car.controller->GetIsHitGround());

    // Forty metres up and without ground of its own, so one step leaves the wheels in the air.
    Car flying = BuildCar(false, Vector3(30, 40, 0));
    FixedSteps(1);
    EXPECT_FALSE(flying.controller->GetIsHitGround());

    // Only extra wheels on the ground do not count.
    Car extras = BuildCar(false, Vector3(60, 0.6f, 0));
    // This car has no ground of its own either; its wheels touch the ground built with the first
    // car.
    extras.controller->ExtraRearWheelsCollider = {extras.rig.wheels[2], extras.rig.wheels[3]};
    extras.controller->RearLeftWheelCollider.Reset();
    extras.controller->RearRightWheelCollider.Reset();
    extras.controller->FrontLeftWheelCollider.Reset();
    extras.controller->FrontRightWheelCollider.Reset();
    FixedSteps(1);
    // Shows that the wheels do touch, so the false below comes from the cleared main wheels and
    // not from a car in the air.
    EXPECT_TRUE(extras.rig.wheels[2]->isGrounded());
    EXPECT_FALSE(extras.controller->GetIsHitGround());
}

TEST_F(CarControllerTest, ReadsNamedAxesThroughItsReader) {
    Car car = BuildCar();
    std::string asked;
    car.controller->axisReader = [&asked](std::string_view name) {
        asked += std::string(name) + ";";
        return name == "Vertical" ? 1.0f : (name == "Horizontal" ? 0.5f : 0.0f);
    };
    FixedSteps(1);  // the controller starts in this frame
    // Drops the names asked in the first frame, so the check sees exactly one step: each axis
    // once, in this order.
    asked.clear();
    FixedSteps(1);
    EXPECT_EQ(asked, "Vertical;Horizontal;Jump;");
    EXPECT_FLOAT_EQ(car.rig.wheels[2]->motorTorque(), 400.0f);
    // Half input times the full lock of 30 degrees.
    EXPECT_FLOAT_EQ(car.rig.wheels[1]->steerAngle(), 15.0f);
    car.controller->throttleInput = NAN;
    // With no reader the input fields count again, so the NAN reaches the controller. The torque
    // was 400 before, which makes the 0 a real change.
    car.controller->axisReader = nullptr;
    FixedSteps(1);
    EXPECT_FLOAT_EQ(car.rig.wheels[2]->motorTorque(), 0.0f) << "not-a-number input reads 0";
}

// Hash of poses rounded to a tenth of a millimetre and a hundredth of a
// degree, over a scripted drive.
uint64_t DriveAndHash() {
    // A world of its own for each call, so the second drive inherits nothing from the first.
    testing_support::TestWorld test;
    PhysicsWorld::Install(test.world());
    Car car = BuildCar();
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](float v, float unit) {
        // Rounding keeps differences below the unit from counting in most cases: 1.23456 m at 1e-4
        // becomes 12346. The signed step comes first because negative positions must convert
        // before they wrap to unsigned.
        hash ^= static_cast<uint64_t>(static_cast<int64_t>(std::lround(v / unit)));
        hash *= 1099511628211ull;
    };
    for (int step = 0; step < 600; ++step) {
        // Six seconds of full throttle, then six of half reverse, with steering that swings
        // through a full cycle about every 209 steps.
        car.controller->throttleInput = step < 300 ? 1.0f : -0.5f;
        car.controller->steerInput = std::sin(step * 0.03f);
        test.Step(0.02f);
        Vector3 p = car.rig.car->transform()->position();
        Vector3 e = car.rig.car->transform()->eulerAngles();
        mix(p.x, 1e-4f), mix(p.y, 1e-4f), mix(p.z, 1e-4f);
        mix(e.x, 1e-2f), mix(e.y, 1e-2f), mix(e.z, 1e-2f);
    }
    return hash;
}

TEST(CarControllerDeterminismTest, SameInputGivesTheSamePoses) {
    uint64_t first = DriveAndHash();
    uint64_t second = DriveAndHash();
    // The two runs are compared with each other, not with a stored value, so retuning the car does
    // not break this test.
    EXPECT_EQ(first, second);
}

}  // namespace
