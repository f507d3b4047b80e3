/*
 * Puts a four-wheeled car together, lets the vehicle controller set itself up and checks what it
 * does to wheels and body in fixed steps. Build fills in the controller while the car is inactive,
 * applies the test's changes and then activates the car, which starts the set-up checks. Input
 * comes in through named virtual axes and acts only while isCanUse is set. Results are read from
 * the rig's wheel colliders, its body and the log. The last test uses a rig without a controller
 * for the two small helper components.
 */
#include <string>

#include <gtest/gtest.h>

#include "controls/VirtualInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/vehicle/SetMassCenter.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/WheelFollow.h"
#include "platform/engine/physics/WheelRig.h"
#include "support/WorldFixture.h"

namespace {

using namespace engine;
using testing_support::WheelRig;

class VehicleControllerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override { PhysicsWorld::Install(world()); }
    void FixedSteps(int n) { Step(0.02f, n); }

    // A boardable car: rear wheels driven and e-braked, front wheels steer,
    // each with a visible wheel. `configure` runs before the controller wakes.
    template <class F>
    VehicleController* Build(F&& configure) {
        // Inactive from the start: on an active car the controller would wake when added, with an
        // empty wheel list.
        rig = WheelRig::Build(Vector3(0, 0.6f, 0), [](GameObject* car) { car->SetActive(false); });
        auto* vc = rig.car->AddComponent<VehicleController>();
        for (int i = 0; i < 4; ++i) {
            WheelControl w;
            w.Collider = rig.wheels[i];
            GameObject* visible =
                GameObject::Create(std::string("visible") + rig.wheels[i]->name());
            w.Transform = visible->transform();
            // Wheels 0 and 1 are the front pair, 2 and 3 the rear pair; the tests rely on this
            // order.
            bool front = i < 2;
            w.HasSteering = front;
            w.SteerAngle = front ? 25.0f : 0.0f;
            w.HasTorque = !front;
            w.Torque = front ? 0.0f : 300.0f;
            w.HasEBrake = !front;
            vc->Wheels.push_back(w);
        }
        // Matches the list filled above. A smaller number makes the set-up cut the list, as the
        // first test shows.
        vc->NumWheels = 4;
        vc->EBrakePower = 2000.0f;
        // Runs last, so a test can override any of the values above, yet still before the
        // controller wakes.
        configure(*vc);
        rig.car->SetActive(true);
        return vc;
    }
    VehicleController* Build() {
        return Build([](VehicleController&) {});
    }
    void SetAxis(const char* name, float value) {
        // Setting an axis goes by name, so it is registered first in case nothing has done so yet.
        controls::VirtualInput::FindOrRegister(name);
        controls::VirtualInput::SetAxis(name, value);
    }

    WheelRig rig;
};

TEST_F(VehicleControllerTest, SetUpTrimsWheelsAndLogsItsWarningsAndErrors) {
    VehicleController* vc = Build([](VehicleController& v) {
        // Keeps only the front pair, which removes every driven and e-braked wheel.
        v.NumWheels = 2;
        v.ThrottleAxisName = "";
        // The log counts wheels from 1, so index 1 shows up as #2. A missing visible wheel is only
        // a warning and the controller still initializes.
        v.Wheels[1].Transform.Reset();
        // Both switches are turned on while their speeds are left unset, which gives one warning
        // each.
        v.HasInAirControl = true;
        v.LimitHorizontalVelocity = true;
    });
    EXPECT_TRUE(vc->IsInitialized());
    EXPECT_EQ(vc->Wheels.size(), 2u);
    EXPECT_EQ(log().Count("VehicleController: car's wheel #2 does not have an object."), 1);
    EXPECT_EQ(log().Count("VehicleController: car has in-air control but has no in-air speeds."),
              1);
    EXPECT_EQ(log().Count("VehicleController: car has a maximum horizontal velocity of 0."), 1);
    // The two front wheels are kept: they steer, nothing drives, and no
    // throttle name is given, so neither throttle warning is due.
    EXPECT_EQ(log().Count("VehicleController: car has a throttle axis but no wheels with torque."),
              0);
    EXPECT_EQ(log().Count("VehicleController: car has wheels with torque but no throttle axis."),
              0);
    EXPECT_EQ(log().Count("VehicleController: car has an e-brake button but no e-brake power."), 0);

    SetAxis("Horizontal", 1.0f);
    // Without this flag the steering input would not reach the wheels.
    vc->isCanUse = true;
    FixedSteps(2);
    EXPECT_FLOAT_EQ(rig.wheels[0]->steerAngle(), 25.0f);
    EXPECT_FLOAT_EQ(rig.wheels[2]->steerAngle(), 0.0f) << "removed wheels are never driven";
}

TEST_F(VehicleControllerTest, DrivenWheelsWithoutAThrottleNameStillRun) {
    VehicleController* vc = Build([](VehicleController& v) { v.ThrottleAxisName = ""; });
    EXPECT_TRUE(vc->IsInitialized());
    // Only a warning: the rear wheels stay without torque while steering works as usual.
    EXPECT_EQ(log().Count("VehicleController: car has wheels with torque but no throttle axis."),
              1);
    SetAxis("Horizontal", -1.0f);
    vc->isCanUse = true;
    FixedSteps(2);
    // An input of -1 times the steering angle of 25.
    EXPECT_FLOAT_EQ(rig.wheels[1]->steerAngle(), -25.0f);
    EXPECT_FLOAT_EQ(rig.wheels[2]->motorTorque(), 0.0f);
}

TEST_F(VehicleControllerTest, ErrorsLeaveTheControllerInert) {
    VehicleController* vc = Build([](VehicleController& v) {
        // Two faults at once, an axis name nobody registered and a wheel without collider. Each is
        // logged by itself and a single closing line follows, so the checks go on after the first
        // error.
        v.SteeringAxisName = "NoSuchAxis";
        v.Wheels[3].Collider.Reset();
        v.CenterOfMass = Vector3(0, -0.2f, 0);
    });
    EXPECT_FALSE(vc->IsInitialized());
    EXPECT_EQ(log().Count(
                  "VehicleController: car's steering axis (NoSuchAxis) is not a valid axis name."),
              1);
    EXPECT_EQ(log().Count("VehicleController: car's wheel #4 does not have a wheel collider."), 1);
    EXPECT_EQ(
        log().Count(
            "VehicleController: There were problems initializing car. This class will not run."),
        1);
    EXPECT_EQ(rig.body->centerOfMass(), Vector3(0, -0.2f, 0)) << "still set";
    SetAxis("Vertical", 1.0f);
    // Full throttle and permission to drive, so a torque of zero can only come from the failed
    // set-up. A working controller would also have changed the drag.
    vc->isCanUse = true;
    FixedSteps(3);
    EXPECT_FLOAT_EQ(rig.wheels[2]->motorTorque(), 0.0f);
    EXPECT_FLOAT_EQ(rig.body->drag(), 0.0f) << "no drag change either";
}

TEST_F(VehicleControllerTest, EBrakeHoldsAndReleasesAndDragFollowsTheControls) {
    VehicleController* vc = Build();
    vc->isCanUse = true;
    // Set after the controller saved the body's drag, so 0.3 is overwritten and never comes back;
    // the value restored further down is the earlier 0.
    rig.body->SetDrag(0.3f);
    FixedSteps(2);
    EXPECT_FLOAT_EQ(rig.body->drag(), 2.0f) << "no throttle, no e-brake";

    SetAxis("Jump", 1.0f);
    FixedSteps(1);
    // Holding the e-brake puts the full power on the rear wheels and doubles their stiffness from
    // 1 to 2; letting go brings it back to 1.
    EXPECT_FLOAT_EQ(rig.wheels[2]->brakeTorque(), 2000.0f);
    EXPECT_FLOAT_EQ(rig.wheels[2]->forwardFriction().stiffness, 2.0f);
    EXPECT_FLOAT_EQ(rig.wheels[0]->brakeTorque(), 0.0f) << "front wheels have no e-brake";
    EXPECT_FLOAT_EQ(rig.body->drag(), 0.0f) << "the drag saved when created";

    SetAxis("Jump", 0.0f);
    // Throttle and released e-brake come in the same step, so stiffness and torque are checked
    // together: an input of 1 times 300.
    SetAxis("Vertical", 1.0f);
    FixedSteps(1);
    EXPECT_FLOAT_EQ(rig.wheels[2]->forwardFriction().stiffness, 1.0f);
    EXPECT_FLOAT_EQ(rig.wheels[2]->motorTorque(), 300.0f);

    // Leaving the car keeps the last values on the wheels.
    vc->isCanUse = false;
    SetAxis("Vertical", 0.0f);
    FixedSteps(1);
    EXPECT_FLOAT_EQ(rig.wheels[2]->motorTorque(), 300.0f);
    // The drag still follows the controls after the driver has left: with no throttle it is back
    // at 2, although the wheels keep their torque.
    EXPECT_FLOAT_EQ(rig.body->drag(), 2.0f);
}

TEST_F(VehicleControllerTest, HorizontalSpeedCapKeepsVerticalSpeed) {
    VehicleController* vc = Build([](VehicleController& v) {
        v.LimitHorizontalVelocity = true;
        v.MaxHorizontalVelocity = 10.0f;
    });
    ASSERT_TRUE(vc->IsInitialized());
    // High up and without gravity, neither the ground nor falling can change the velocity.
    rig.body->SetUseGravity(false);
    rig.car->transform()->SetPosition(Vector3(0, 30, 0));
    FixedSteps(1);
    rig.body->SetVelocity(Vector3(9, 4, 12));  // 15 m/s horizontally
    // Called directly rather than through a world step, so no physics runs between setting the
    // velocity and reading it.
    vc->FixedUpdate();
    Vector3 v = rig.body->velocity();
    EXPECT_NEAR(Vector3(v.x, 0, v.z).magnitude(), 10.0f, 1e-4f);
    // Both horizontal parts shrink by 10/15, from (9, 12) to (6, 8). The ratio of 0.75 shows that
    // the direction is kept.
    EXPECT_NEAR(v.x / v.z, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(v.y, 4.0f);
}

TEST_F(VehicleControllerTest, VisibleWheelsFollowAndSpinWithTheDirection) {
    VehicleController* vc = Build();
    // Lets the car settle on its springs before the resting angle is taken.
    FixedSteps(20);
    float rest = vc->Wheels[2].Rotation;
    rig.body->SetVelocity(Vector3(0, 0, 5));
    Step(0.02f);
    EXPECT_GT(vc->Wheels[2].Rotation, rest);
    Vector3 pose;
    Quaternion rot;
    rig.wheels[2]->GetWorldPose(pose, rot);
    // An exact match: the visible wheel takes over the collider's pose instead of working out its
    // own.
    EXPECT_EQ(vc->Wheels[2].Transform->position(), pose);

    float before = vc->Wheels[2].Rotation;
    rig.body->SetVelocity(Vector3(0, 0, -5));  // reversing: 180 degrees off the nose
    Step(0.02f);
    // Backwards travel has to turn the wheel the other way, so the angle drops.
    EXPECT_LT(vc->Wheels[2].Rotation, before);
}

TEST_F(VehicleControllerTest, FollowerAndMassCentre) {
    WheelRig car = WheelRig::Build(Vector3(0, 0.6f, 0), [](GameObject*) {});
    auto* follower = GameObject::Create("tyre")->AddComponent<WheelFollow>();
    follower->wheel = car.wheels[0];
    GameObject* marker = GameObject::Create("com");
    // The false keeps local values as they are. The marker's local position is therefore the
    // offset expected in the body's own space.
    marker->transform()->SetParent(car.car->transform(), false);
    marker->transform()->SetLocalPosition(Vector3(0, -0.3f, 0.2f));
    auto* mass = car.car->AddComponent<SetMassCenter>();
    mass->center = marker->transform();
    Step(0.02f);
    EXPECT_EQ(car.body->centerOfMass(), Vector3(0, -0.3f, 0.2f));
    // Compared again after more steps, so the follower has to track the wheel rather than copy its
    // first pose.
    FixedSteps(5);
    Vector3 p;
    Quaternion q;
    car.wheels[0]->GetWorldPose(p, q);
    EXPECT_EQ(follower->transform()->position(), p);
    EXPECT_EQ(follower->pos, p);
}

}  // namespace
