/*
 * Checks which trigger and collision hooks fire, on which objects, in what order and how often.
 * Recorder components turn each hook into a line of text, and the fixture points the shared
 * gRecord at its own vector so that the tests can compare or count those lines. An object without
 * a Recorder leaves no lines, so the expected lists depend on who was given one. Tests clear the
 * record between phases to look at one transition at a time.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

namespace {

using namespace engine;
using testing_support::PhysicsFixture;

// Writes every hook it receives as "<own object>:<hook>:<other object>".
std::vector<std::string>* gRecord = nullptr;

class Recorder : public MonoBehaviour {
public:
    bool destroyOtherOnEnter = false;
    // The null check lets hooks that fire outside a test's SetUp and TearDown pass without a
    // record to write to.
    void Note(const char* hook, GameObject* other) {
        if (gRecord) gRecord->push_back(gameObject()->name() + ":" + hook + ":" + other->name());
    }
    void OnTriggerEnter(Collider* other) override {
        Note("TriggerEnter", other->gameObject());
        // The line is noted first because it needs the other object's name, which is gone after
        // the destroy.
        if (destroyOtherOnEnter) Object::DestroyImmediate(other->gameObject());
    }
    void OnTriggerStay(Collider* other) override { Note("TriggerStay", other->gameObject()); }
    void OnTriggerExit(Collider* other) override { Note("TriggerExit", other->gameObject()); }
    void OnCollisionEnter(const Collision& c) override {
        Note("CollisionEnter", c.gameObject());
        // GetContact(0) needs at least one contact; with none the normal falls back to zero.
        lastNormal = c.contactCount() > 0 ? c.GetContact(0).normal : Vector3::zero;
        lastRelative = c.relativeVelocity();
    }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c.gameObject()); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.gameObject()); }
    Vector3 lastNormal;
    Vector3 lastRelative;
};

class ContactTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        gRecord = &record;
    }
    // The record is a member of this class and is destroyed before the base fixture, so hooks that
    // fire later must find null here.
    void TearDown() override { gRecord = nullptr; }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& r : record) n += r == line;
        return n;
    }
    // A kinematic car body with a child marker collider, like a vehicle's.
    Rigidbody* Car(const Vector3& at) {
        // The body sits on the car and the collider on its child, so a contact can be reported to
        // two objects: the marker that was touched and the car that owns the body.
        GameObject* car = GameObject::Create("car");
        car->transform()->SetPosition(at);
        car->AddComponent<Recorder>();
        auto* body = car->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        GameObject* marker = GameObject::Create("marker");
        // Passing false keeps the local pose, which puts the marker at the car's own origin
        // wherever the car stands.
        marker->transform()->SetParent(car->transform(), false);
        marker->AddComponent<BoxCollider>()->SetSize(Vector3(1, 1, 1));
        marker->AddComponent<Recorder>();
        return body;
    }
    std::vector<std::string> record;
};

TEST_F(ContactTest, TriggerEnterStayExitReachColliderAndBodyObjectsOnce) {
    BoxCollider* zone = Box("zone", Vector3(0, 0, 5), Vector3(2, 2, 2), true);
    zone->gameObject()->AddComponent<Recorder>();
    Rigidbody* car = Car(Vector3(0, 0, 0));
    // The zone covers z = 4 to 6 and the marker -0.5 to 0.5, so nothing overlaps yet.
    FixedSteps(1);
    EXPECT_TRUE(record.empty());

    car->MovePosition(Vector3(0, 0, 5));
    FixedSteps(1);
    // The comparison is exact, so it fixes the order as well: zone, then the marker, then the
    // body's object. The zone has no body and is told once.
    EXPECT_EQ(record,
              (std::vector<std::string>{"zone:TriggerEnter:marker", "marker:TriggerEnter:zone",
                                        "car:TriggerEnter:zone"}));
    record.clear();
    FixedSteps(3);
    EXPECT_EQ(Count("zone:TriggerStay:marker"), 3);
    EXPECT_EQ(Count("car:TriggerStay:zone"), 3);
    EXPECT_EQ(Count("zone:TriggerEnter:marker"), 0);

    record.clear();
    car->MovePosition(Vector3(0, 0, 20));
    // The second step must add nothing: an exit is sent once, and no stay follows it.
    FixedSteps(2);
    EXPECT_EQ(record,
              (std::vector<std::string>{"zone:TriggerExit:marker", "marker:TriggerExit:zone",
                                        "car:TriggerExit:zone"}));
}

TEST_F(ContactTest, FallingBodyGetsCollisionEnterStayAndExit) {
    Box("ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20))->gameObject()->AddComponent<Recorder>();
    Rigidbody* ball = Ball("ball", Vector3(0, 1.0f, 0));
    auto* rec = ball->gameObject()->AddComponent<Recorder>();
    // The ball has 0.5 m to fall, which takes about 0.32 s or 16 steps; the other 24 or so leave
    // ample room for more than 10 stays.
    FixedSteps(40);
    EXPECT_EQ(Count("ball:CollisionEnter:ground"), 1);
    EXPECT_EQ(Count("ground:CollisionEnter:ball"), 1);
    EXPECT_GT(Count("ball:CollisionStay:ground"), 10);
    EXPECT_NEAR(rec->lastNormal.y, 1.0f, 1e-3f) << "normal points at the receiver";
    // The ball lands at about -3 m/s in y, so the still ground's velocity minus the ball's is
    // about +3.
    EXPECT_GT(rec->lastRelative.y, 1.0f) << "ground minus ball velocity";

    ball->SetVelocity(Vector3(0, 10, 0));
    FixedSteps(5);
    EXPECT_EQ(Count("ball:CollisionExit:ground"), 1);
    EXPECT_EQ(Count("ground:CollisionExit:ball"), 1);
}

TEST_F(ContactTest, IgnoredLayersNeitherTouchNorReport) {
    BoxCollider* ground = Box("ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    ground->gameObject()->SetLayer(8);
    BoxCollider* zone = Box("zone", Vector3(5, 1, 0), Vector3(4, 4, 4), true);
    zone->gameObject()->SetLayer(8);
    zone->gameObject()->AddComponent<Recorder>();
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, since the ignore setting applies to the pair in either order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Rigidbody* ball = Ball("ball", Vector3(5, 1, 0));
    ball->gameObject()->SetLayer(9);
    ball->gameObject()->AddComponent<Recorder>();
    // The ball starts inside the zone and falls for 0.8 s, about 3.1 m, so it would have met both
    // the trigger and the ground.
    FixedSteps(40);
    EXPECT_TRUE(record.empty());
    EXPECT_LT(ball->transform()->position().y, -1.0f) << "fell through the ignored ground";

    Physics::IgnoreLayerCollision(8, 9, false);
    ball->transform()->SetPosition(Vector3(5, 1, 0));
    ball->SetVelocity(Vector3::zero);
    // One step is enough because the ball has been put back inside the zone.
    FixedSteps(1);
    EXPECT_EQ(Count("zone:TriggerEnter:ball"), 1);
}

TEST_F(ContactTest, DestroyedReceiversAndDisabledCollidersAreHandled) {
    BoxCollider* zone = Box("zone", Vector3(0, 0, 0), Vector3(4, 4, 4), true);
    zone->gameObject()->AddComponent<Recorder>()->destroyOtherOnEnter = true;
    Rigidbody* ball = Ball("ball", Vector3(0, 0, 0));
    ball->SetUseGravity(false);
    ball->gameObject()->AddComponent<Recorder>();
    FixedSteps(1);
    // The zone destroyed the ball in its hook: the ball's own hook is skipped.
    EXPECT_EQ(record, (std::vector<std::string>{"zone:TriggerEnter:ball"}));
    record.clear();
    // The zone gets no exit for a ball that was destroyed while inside it.
    FixedSteps(2);
    EXPECT_TRUE(record.empty());

    Rigidbody* second = Ball("second", Vector3(0, 0, 0));
    second->SetUseGravity(false);
    // Without this the zone would destroy the second ball on entry and no pair would be left to
    // end.
    zone->gameObject()->GetComponent<Recorder>()->destroyOtherOnEnter = false;
    FixedSteps(2);
    record.clear();
    // Turning the trigger off ends the pair with one exit to each side.
    zone->SetEnabled(false);
    FixedSteps(2);
    // The second ball carries no Recorder, so just the zone's side of the exit shows up.
    EXPECT_EQ(record, (std::vector<std::string>{"zone:TriggerExit:second"}));
}

// Enough touching pairs in one step that finding each pair again (a crate
// touches the floor at several points) cannot lean on a short list; each
// pair still begins once and goes on once per step.
TEST_F(ContactTest, ManyPairsInOneStepEachEnterOnceAndStayOncePerStep) {
    Box("floor", Vector3(0, -0.5f, 0), Vector3(200, 1, 200));
    constexpr int kCrates = 300;
    for (int i = 0; i < kCrates; ++i) {
        auto* go = GameObject::Create("crate" + std::to_string(i));
        // Lays the crates out 20 to a row, 3 m apart, so that they touch the floor but not each
        // other. Crate 45 has column 5 and row 2, giving x = -15 and z = -14.
        go->transform()->SetPosition(Vector3((i % 20) * 3.0f - 30.0f, 0.5f, (i / 20) * 3.0f - 20.0f));
        go->AddComponent<BoxCollider>();
        go->AddComponent<Rigidbody>();
        go->AddComponent<Recorder>();
    }
    FixedSteps(10);
    EXPECT_EQ(physics().contactPairCount(), static_cast<size_t>(kCrates));
    for (int i = 0; i < kCrates; ++i) {
        const std::string crate = "crate" + std::to_string(i);
        ASSERT_EQ(Count(crate + ":CollisionEnter:floor"), 1) << crate;
        // Ten steps make one enter on the first and a stay on each of the other nine.
        ASSERT_EQ(Count(crate + ":CollisionStay:floor"), 9) << crate;
    }
    // The total also rules out stray lines such as exits or contacts between crates: 300 * 10 =
    // 3000.
    EXPECT_EQ(record.size(), static_cast<size_t>(kCrates * 10));
}

}  // namespace
