/*
 * Steps traffic cars and replayed rivals through a known number of steps and checks where they are
 * and where they head. The fixture lays a flat road and builds road points and cars; a test links
 * them through their fields and then lets the world run. Chains are built from the far end
 * backwards, because a point is given its successor when it is made. Most expected values are
 * speed times step length times step count, so changing a step means working out the numbers
 * again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic/AICar.h"
#include "game/traffic/RoadPoint.h"
#include "game/traffic/ShadowCar.h"
#include "support/SystemFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class TrafficTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        // The cars press themselves down hard: they need a road.
        auto* road = GameObject::Create("Road");
        // A box one unit high, centred at -0.5, puts the road surface at y = 0.
        road->transform()->SetPosition(Vector3(0, -0.5f, 0));
        road->AddComponent<engine::BoxCollider>()->SetSize(Vector3(400, 1, 400));
    }
    // Road points are laid out inactive, so they never remove themselves.
    RoadPoint* Point(Vector3 pos, RoadPoint* next = nullptr) {
        auto* go = GameObject::Create("RoadPoint");
        go->SetActive(false);
        go->transform()->SetPosition(pos);
        auto* p = go->AddComponent<RoadPoint>();
        p->next = next;
        return p;
    }
    AICar* Car(RoadPoint* point) {
        auto* go = GameObject::Create("SmallCar");
        go->transform()->SetPosition(Vector3(0, 0.5f, 0));
        // The body goes on before AICar, which without one only logs an error and stays idle.
        go->AddComponent<engine::Rigidbody>()->SetMass(1000.0f);
        go->AddComponent<engine::BoxCollider>();
        auto* car = go->AddComponent<AICar>();
        car->point = point;
        return car;
    }
    float Yaw(AICar* car) { return car->transform()->eulerAngles().y; }
};

TEST_F(TrafficTest, ACarTurnsTowardsAPointBehindItWhileDrivingOn) {
    // Almost straight behind, but one unit to the right, which settles the side: the shorter turn
    // is to the right and the yaw grows from zero.
    AICar* car = Car(Point(Vector3(1, 0, -50)));
    auto* body = car->GetComponent<engine::Rigidbody>();
    Step(0.1f);
    EXPECT_NEAR(Yaw(car), 10.0f, 0.5f) << "100 degrees per second";
    Step(0.1f, 4);
    const float yaw = Yaw(car);
    // Five steps of 0.1 s at 100 degrees per second make 50 degrees, well short of the point's
    // direction at about 179.
    EXPECT_NEAR(yaw, 50.0f, 0.5f);
    const Vector3 v = body->velocity();
    EXPECT_NEAR(Vector3(v.x, 0, v.z).magnitude(), 10.0f, 0.2f) << "still 10 units per second";
    const Vector3 forward = car->transform()->forward();
    // A step sets the velocity from the heading before that step's turn, so it trails the car by
    // one turn of 10 degrees; the limit leaves half a degree of slack.
    EXPECT_LT(Vector3::Angle(Vector3(v.x, 0, v.z), Vector3(forward.x, 0, forward.z)), 10.5f)
        << "along its heading of the last step";
}

TEST_F(TrafficTest, ACarFollowsTheChainAndDrivesStraightOnAtItsEnd) {
    RoadPoint* last = Point(Vector3(0, 0, 20));
    RoadPoint* first = Point(Vector3(0, 0, 5), last);
    AICar* car = Car(first);
    Step(0.1f, 4);  // 3 to 4 units on: within 3 of the first point
    EXPECT_EQ(car->point.Get(), last);
    // 19 steps at up to one unit each bring the car within 3 units of the point at z = 20, which
    // has no successor, so the car is left without a point.
    Step(0.1f, 15);
    EXPECT_FALSE(car->point) << "past the end of the chain";
    Step(0.1f, 10);
    // A yaw a hair below zero may read as nearly 360, so the difference is taken around the
    // circle.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(Yaw(car), 0.0f), 0.0f, 1e-3f);
    EXPECT_GT(car->transform()->position().z, 25.0f);
}

TEST_F(TrafficTest, LiveRoadPointsGoAndJoinChainsThatMeet) {
    RoadPoint* tail = Point(Vector3(0, 0, 30));
    RoadPoint* joining = Point(Vector3(0, 0, 10), tail);
    RoadPoint* end = Point(Vector3(0, 0, 10));
    // A Ref turns false once its object is destroyed, which a raw pointer could not tell.
    engine::Ref<GameObject> joiningObject(joining->gameObject());
    joining->gameObject()->AddComponent<engine::BoxCollider>();
    // Called by hand, since inactive points take no part in the physics. The point without a
    // successor takes over that of the point it meets, and the other one is removed by the next
    // step.
    end->OnTriggerEnter(joining->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(end->next.Get(), tail);
    Step(0.02f);
    EXPECT_FALSE(joiningObject);

    engine::Ref<GameObject> live(end->gameObject());
    end->gameObject()->SetActive(true);
    Step(0.02f);
    EXPECT_FALSE(live) << "a point switched on removes itself";
}

TEST_F(TrafficTest, ACarWithoutABodyStaysIdle) {
    auto* car = GameObject::Create("SmallCar")->AddComponent<AICar>();
    car->point = Point(Vector3(5, 0, 0));
    Step(0.1f, 3);
    // The point lies at a right angle to the car, so any steering would show in the yaw.
    EXPECT_FLOAT_EQ(Yaw(car), 0.0f);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "AICar SmallCar: no rigid body; the car stays idle."));
}

TEST_F(TrafficTest, AReplayDrivesEachSegmentIn25StepsAndStopsAtTheLast) {
    auto* shadow = GameObject::Create("Rival")->AddComponent<ShadowCar>();
    shadow->positions = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(3, 0, 0)};
    shadow->transform()->SetPosition(Vector3(7, 7, 7));
    Step(0.02f);  // Start, one step, one frame
    EXPECT_EQ(shadow->oldTarget, Vector3(0, 0, 0));
    EXPECT_EQ(shadow->nowTarget, Vector3(1, 0, 0));
    // A segment lasts 25 steps of 0.02 s, half a second, so one unit needs a speed of 2 and the
    // first frame covers 0.04. The position set by hand above is dropped for the first entry.
    EXPECT_FLOAT_EQ(shadow->speed, 2.0f);
    EXPECT_NEAR(shadow->transform()->position().x, 0.04f, 1e-5f);
    Step(0.02f, 24);
    // 25 world steps have run but one fewer is counted, so the next segment begins with the
    // following step.
    EXPECT_EQ(shadow->nowIndex, 1) << "24 steps counted";
    Step(0.02f);
    EXPECT_EQ(shadow->nowIndex, 2);
    EXPECT_EQ(shadow->nowTarget, Vector3(3, 0, 0));
    // Two units in the same half second.
    EXPECT_FLOAT_EQ(shadow->speed, 4.0f);
    Step(0.02f, 100);
    EXPECT_EQ(shadow->transform()->position(), Vector3(3, 0, 0));
    EXPECT_EQ(shadow->nowIndex, 2) << "it stays on the last entry";
}

TEST_F(TrafficTest, AReplayOfOnePositionStaysIdle) {
    auto* shadow = GameObject::Create("Rival")->AddComponent<ShadowCar>();
    // Away from the origin, so staying at zero shows that not even the single entry is taken as a
    // position.
    shadow->positions = {Vector3(4, 0, 0)};
    Step(0.02f, 30);
    EXPECT_EQ(shadow->transform()->position(), Vector3::zero);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "ShadowCar Rival: needs at least two recorded positions"));
}

}  // namespace
