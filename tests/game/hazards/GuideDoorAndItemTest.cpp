/*
 * Checks three level objects: a guide that straightens small cars, station doors that open for
 * whoever enters, and an item that breaks under wheels. Trigger and wheel callbacks are called
 * directly, and Step supplies the frames in which the objects start up and their timers run. The
 * door tests instead set everything up on an inactive object and then activate it, since the doors
 * do their start-up work at that moment. Idle cases are recognised by unchanged state together
 * with an error in the log.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/hazards/CarItem.h"
#include "game/hazards/PositionFixedTrigger.h"
#include "game/hazards/StationDoor.h"
#include "game/objects/ParkTriger.h"
#include "game/hazards/HazardFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Strings = std::vector<std::string>;

class LaneGuideTest : public hazard_tests::HazardFixture {
protected:
    // The base SetUp has to come first: it installs the audio manager and clears the log, so
    // errors found later stem from the test itself.
    void SetUp() override {
        HazardFixture::SetUp();
        auto* go = GameObject::Create("Guide");
        go->transform()->SetPosition(Vector3(10, 0, 0));
        guide = go->AddComponent<PositionFixedTrigger>();
        front = GameObject::Create("Front")->AddComponent<ParkTriger>();
        guide->frontTrigger = front;
    }
    // A small car 2 units off the guide's centre line, heading `yaw`
    // degrees off the guide's, at 4 units per second.
    engine::BoxCollider* Car(const char* name, float yaw) {
        // The rigid body sits on the root and the returned collider on a child, so the guide has
        // to climb from the collider to the root to find the car's name, pose and body.
        auto* root = GameObject::Create(name);
        root->transform()->SetPosition(Vector3(12, 0, 3));
        root->transform()->SetEulerAngles(Vector3(0, yaw, 0));
        body = root->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity(root->transform()->forward() * 4.0f);
        // A spin of 1 radian per second gives the alignment something to remove; with a still car
        // the zero check would prove nothing.
        body->SetAngularVelocity(Vector3(0, 1, 0));
        return Collider("Body", "Untagged", root);
    }
    Vector3 CarPos(engine::Collider* c) { return c->transform()->root()->position(); }
    float CarYaw(engine::Collider* c) { return c->transform()->root()->eulerAngles().y; }

    PositionFixedTrigger* guide = nullptr;
    ParkTriger* front = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(LaneGuideTest, ANearlyStraightSmallCarIsAlignedOnEntry) {
    Step(0.02f);
    // The name carries a copy suffix, so the guide cannot be comparing for exactly "SmallCar".
    engine::BoxCollider* car = Car("SmallCar (2)", 20.0f);
    // No step runs between the entry and the checks, so they measure the callback alone: yaw goes
    // from 20 to 0 and x from 12 to 10, while z stays at 3. The velocity turns from about (1.37,
    // 0, 3.76) to (0, 0, 4), both of length 4.
    guide->OnTriggerEnter(car);
    EXPECT_EQ(guide->target.Get(), car->transform()->root());
    EXPECT_NEAR(CarYaw(car), 0.0f, 1e-3f);
    EXPECT_NEAR(CarPos(car).x, 10.0f, 1e-4f) << "on the guide's centre plane";
    EXPECT_NEAR(CarPos(car).z, 3.0f, 1e-4f);
    EXPECT_NEAR((body->velocity() - Vector3(0, 0, 4)).magnitude(), 0.0f, 1e-3f) << "same speed, new heading";
    EXPECT_EQ(body->angularVelocity(), Vector3::zero);
    guide->OnTriggerExit(car);
    EXPECT_FALSE(guide->target);
}

TEST_F(LaneGuideTest, OnlySmallCarsWithTheBayFrontClearAreTaken) {
    Step(0.02f);
    guide->OnTriggerEnter(Car("car1", 0.0f));
    EXPECT_FALSE(guide->target);
    // The count is set by hand in place of a real vehicle. The next car has an accepted name and a
    // straight heading, so only the count can turn it away.
    front->hitCount = 1;
    guide->OnTriggerEnter(Car("SmallCar", 0.0f));
    EXPECT_FALSE(guide->target) << "a vehicle marker stands in the front volume";
}

// At 45 degrees it is not aligned on entry; keeping, the guide checks every
// 0.1 s (0.5 s first) and aligns at the first check within 30 degrees.
TEST_F(LaneGuideTest, KeepingAlignsAtTheFirstCheckWithinThirtyDegrees) {
    guide->keep = true;
    Step(0.02f);
    engine::BoxCollider* car = Car("SmallCar", 45.0f);
    // With the spin of 1 radian per second left on, the car would turn by up to 29 degrees during
    // the first half second and spoil the 45 degree reading.
    body->SetVelocity(Vector3::zero);
    body->SetAngularVelocity(Vector3::zero);
    guide->OnTriggerEnter(car);
    EXPECT_NEAR(CarYaw(car), 45.0f, 1e-3f);
    // Five frames make 0.625 s, past the first wait of 0.5 s; times then holds 0.1, the shorter
    // wait used from there on.
    Step(0.125f, 5);  // first check at 0.5 s: still 45 off
    EXPECT_NEAR(CarYaw(car), 45.0f, 1e-2f);
    EXPECT_NEAR(guide->times, 0.1f, 1e-6f);
    // Turned by hand to 25 degrees, inside the limit of 30. One frame of 0.125 s is longer than
    // the 0.1 s wait, so a check falls within it.
    car->transform()->root()->SetEulerAngles(Vector3(0, 25, 0));
    Step(0.125f);
    EXPECT_NEAR(CarYaw(car), 0.0f, 1e-3f);
    EXPECT_NEAR(CarPos(car).x, 10.0f, 0.1f);
}

TEST_F(LaneGuideTest, AGuideWithoutItsFrontTriggerStaysIdle) {
    guide->frontTrigger = nullptr;
    Step(0.02f);
    guide->OnTriggerEnter(Car("SmallCar", 0.0f));
    EXPECT_FALSE(guide->target);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "PositionFixedTrigger Guide: no frontTrigger; the guide stays idle."));
}

using StationDoorTest = hazard_tests::HazardFixture;

TEST_F(StationDoorTest, MovesUnderItsGrandparentAndOpensBothDoorsOnEveryEntry) {
    auto* stop = GameObject::Create("Stop");
    auto* shelter = GameObject::Create("Shelter");
    shelter->transform()->SetParent(stop->transform(), false);
    shelter->transform()->SetLocalPosition(Vector3(3, 0, 0));
    auto* doorObject = GameObject::Create("Doors");
    // Kept inactive while parents and doors are put in place. Activating it below runs the
    // start-up work at once, which is why the new parent can be checked without a step.
    doorObject->SetActive(false);
    doorObject->transform()->SetParent(shelter->transform(), false);
    doorObject->transform()->SetLocalPosition(Vector3(1, 0, 0));
    auto* station = doorObject->AddComponent<StationDoor>();
    std::vector<UITween*> leaves;
    for (int i = 0; i < 2; ++i) {
        auto* leaf = GameObject::Create("Leaf");
        leaf->transform()->SetParent(doorObject->transform(), false);
        auto* t = leaf->AddComponent<UITween>();
        t->isTransfromPosition = true;
        t->showTargetPosition = Vector3(i ? 1.0f : -1.0f, 0, 0);
        station->doors.emplace_back(t);
        leaves.push_back(t);
    }
    doorObject->SetActive(true);
    EXPECT_EQ(doorObject->transform()->parent(), stop->transform());
    // The world position is kept through the move: 3 for the shelter plus 1 for the doors gives 4,
    // where keeping the local position would give 1.
    EXPECT_EQ(doorObject->transform()->position(), Vector3(4, 0, 0));
    Step(0.02f);
    // An untagged collider is enough; the doors do not ask for the player's tag.
    station->OnTriggerEnter(Collider("Passenger", "Untagged"));
    for (UITween* t : leaves) EXPECT_TRUE(t->isTweening);
}

TEST_F(StationDoorTest, WithoutAGrandparentOrWithOneDoorItStaysShut) {
    // Each case lacks just one of the two conditions, so the logged reason shows which one kept
    // the doors shut.
    const struct {
        bool grandparent;
        int doors;
        const char* why;
    } cases[] = {{false, 2, "has no grandparent"}, {true, 1, "needs two doors"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto* parent = GameObject::Create("Shelter");
        if (c.grandparent) parent->transform()->SetParent(GameObject::Create("Stop")->transform(), false);
        auto* doorObject = GameObject::Create("Doors");
        doorObject->SetActive(false);
        doorObject->transform()->SetParent(parent->transform(), false);
        auto* station = doorObject->AddComponent<StationDoor>();
        std::vector<UITween*> leaves;
        for (int i = 0; i < c.doors; ++i) {
            leaves.push_back(GameObject::Create("Leaf")->AddComponent<UITween>());
            leaves.back()->isTransfromPosition = true;
            station->doors.emplace_back(leaves.back());
        }
        doorObject->SetActive(true);
        // A station that stays shut is not moved either, even in the second case, where a
        // grandparent exists.
        EXPECT_EQ(doorObject->transform()->parent(), parent->transform());
        station->OnTriggerEnter(Collider("Passenger", "Untagged"));
        for (UITween* t : leaves) EXPECT_FALSE(t->isTweening);
        EXPECT_TRUE(log().Contains(engine::LogType::Error,
                                   std::string("StationDoor Doors: ") + c.why + "; the doors stay shut."));
    }
}

class CarItemTest : public hazard_tests::HazardFixture {
protected:
    void SetUp() override {
        HazardFixture::SetUp();
        auto* go = GameObject::Create("Bin");
        go->transform()->SetPosition(Vector3(0, 1, 0));
        item = go->AddComponent<CarItem>();
        // Loops over the addresses of the two members so that one body can both create the objects
        // and store them in the fixture.
        for (auto* state : {&normal, &broken}) {
            *state = GameObject::Create(state == &normal ? "Whole" : "Broken");
            (*state)->transform()->SetParent(go->transform(), false);
            (*state)->AddComponent<engine::MeshRenderer>();
        }
        item->normalState = normal;
        item->breakState = broken;
        burst = GameObject::Create("Burst")->AddComponent<engine::ParticleSystem>();
        burst->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        item->par = burst;
        // Gives the item its first frame. This quarter second does not count as contact time,
        // because no wheel is on the item yet.
        Step(0.25f);
    }
    // A state counts as shown when its renderer is enabled; whether the object is active is not
    // looked at.
    bool Shown(GameObject* g) { return g->GetComponent<engine::MeshRenderer>()->enabled(); }

    CarItem* item = nullptr;
    GameObject* normal = nullptr;
    GameObject* broken = nullptr;
    engine::ParticleSystem* burst = nullptr;
};

TEST_F(CarItemTest, ContactTimeAddsUpOverSeparateContactsUntilItBreaks) {
    EXPECT_FALSE(Shown(broken));
    item->OnWheelHitEnter();
    item->OnWheelHitEnter();
    // Two wheels at once count as one contact: two frames of 0.125 s use up 0.25 s, not 0.5 s.
    // Steps of 0.125 s are exact in binary, so the limit below is met without rounding.
    Step(0.125f, 2);  // 0.25 s under two wheels
    item->OnWheelHitExit();
    item->OnWheelHitExit();
    Step(0.125f, 4);  // no wheels: time stands
    item->OnWheelHitEnter();
    Step(0.125f, 2);
    EXPECT_FALSE(item->hasbreak) << "exactly 0.5 s does not break it";
    // The remaining time has run down to exactly 0, and the item breaks only when it falls below
    // that, one frame later.
    EXPECT_FLOAT_EQ(item->keeTime, 0.0f);
    Step(0.125f);
    ASSERT_TRUE(item->hasbreak);
    EXPECT_NEAR(item->transform()->position().y, 0.4f, 1e-5f);
    EXPECT_TRUE(Shown(broken));
    EXPECT_FALSE(Shown(normal));
    const float yaw = broken->transform()->eulerAngles().y;
    // The broken state may be turned a little to either side. Euler angles read from 0 to 360, so
    // a turn of -20 shows as 340 and both ends of the circle are accepted.
    EXPECT_TRUE(yaw <= 19.0f + 1e-3f || yaw >= 340.0f - 1e-3f) << yaw;
    EXPECT_TRUE(burst->isPlaying());
    // The wheel stays on for another half second, time enough for a second break if the first had
    // not ended the counting.
    Step(0.125f, 4);
    EXPECT_EQ(Sounds(), Strings{"Explo_Small"}) << "it breaks once";
}

TEST_F(CarItemTest, AStrayExitDoesNotHideALaterWheel) {
    // The count must stop at 0. Were it to drop to -1, the next wheel would only bring it back to
    // 0 and the item would look untouched; three frames of 0.25 s with the wheel on pass the half
    // second.
    item->OnWheelHitExit();
    EXPECT_EQ(item->hitCount, 0);
    item->OnWheelHitEnter();
    Step(0.25f, 3);
    EXPECT_TRUE(item->hasbreak);
}

}  // namespace
