/*
 * Runs the breaking bridge and the moving platform through simulated time. Most tests call
 * OnTriggerEnter by hand and then advance frames with Step, so a delay is checked by adding up
 * frame lengths. Both hazards react to colliders tagged "Player" and find the vehicle through the
 * root object. The bridge shakes, collapses and vanishes; the platform waits, runs through its
 * waypoints and returns. One test lets them overlap to show that a collapsed deck, which takes on
 * the "Player" tag, sets nothing off.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/hazards/BreakBridge.h"
#include "game/hazards/FireTriger.h"
#include "game/hazards/MovePlane.h"
#include "game/objects/GoalTriggers.h"
#include "game/hazards/HazardFixture.h"
#include "notify/NotificationCenter.h"
#include "engine/time/Time.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Strings = std::vector<std::string>;

// Keeps the names in the order they arrive, so a test can tell which notification came and that
// none did.
class Listener : public engine::MonoBehaviour {
public:
    Strings heard;
    void MissionComplete(notify::Notification*) { heard.push_back("MissionComplete"); }
    void OutSide(notify::Notification*) { heard.push_back("OutSide"); }
};

class BridgeAndPlatformTest : public hazard_tests::HazardFixture {
protected:
    // A deck (its solid collider first, then the trigger the vehicle
    // enters) and three kinematic pieces.
    BreakBridge* Bridge() {
        auto* deck = GameObject::Create("Bridge");
        // A layer other than 0, so the collapse can be seen to reset it.
        deck->SetLayer(9);
        deck->AddComponent<engine::BoxCollider>()->SetSize(Vector3(4, 0.5f, 10));
        auto* trigger = deck->AddComponent<engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetSize(Vector3(4, 2, 10));
        auto* bridge = deck->AddComponent<BreakBridge>();
        for (int i = 0; i < 3; ++i) {
            auto* piece = GameObject::Create("Piece");
            // Places the three pieces at z -3, 0 and 3, one unit below the deck.
            piece->transform()->SetPosition(Vector3(0, -1, static_cast<float>(3 * i - 3)));
            // Kinematic bodies ignore gravity, so the pieces hang in place until the collapse
            // releases them.
            piece->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            piece->AddComponent<engine::BoxCollider>();
            bridge->bodys.emplace_back(piece);
        }
        return bridge;
    }
    // A player collider on a child of a vehicle root named `rootName`.
    engine::BoxCollider* Vehicle(const char* rootName) {
        // The collider itself is called "Body", so a check for a name such as woodroad has to look
        // at the root.
        auto* root = GameObject::Create(rootName);
        root->SetTag("Player");
        return Collider("Body", "Player", root);
    }
};

TEST_F(BridgeAndPlatformTest, ABridgeShakesThenCollapsesThenGoesAway) {
    BreakBridge* bridge = Bridge();
    Step(0.02f);
    bridge->OnTriggerEnter(Vehicle("woodroad truck"));
    bridge->OnTriggerEnter(Collider("Crate", "Untagged"));
    EXPECT_FALSE(bridge->hasTouched) << "a woodroad vehicle and other colliders pass";

    bridge->OnTriggerEnter(Vehicle("car1"));
    ASSERT_TRUE(bridge->hasTouched);
    GameObject* piece = bridge->bodys[1].Get();
    const Vector3 rest = piece->transform()->position();
    Step(0.25f, 2);
    EXPECT_GT(Vector3::Distance(piece->transform()->position(), rest), 1e-3f) << "shaking";
    bridge->OnTriggerEnter(Vehicle("car2"));  // touched again: nothing more
    // This makes 1.5 s since the touch. The second vehicle has neither restarted the sound nor
    // brought the collapse forward.
    Step(0.25f, 4);
    EXPECT_EQ(Sounds(), (Strings{"RockStartBreak"}));
    Step(0.25f, 3);  // past 2 s after the touch
    // GetComponent returns the first collider, which is the solid one, so being a trigger now is a
    // real change. The second collider was a trigger from the start.
    auto* deck = bridge->GetComponent<engine::Collider>();
    EXPECT_TRUE(deck->isTrigger());
    EXPECT_EQ(bridge->gameObject()->tag(), "Player");
    EXPECT_EQ(bridge->gameObject()->layer(), 0);
    EXPECT_EQ(Sounds(), (Strings{"RockStartBreak", "RockBreaked"}));
    Step(0.02f);
    for (const auto& ref : bridge->bodys) {
        auto* body = ref->GetComponent<engine::Rigidbody>();
        EXPECT_FALSE(body->isKinematic());
        EXPECT_LT(body->velocity().y, -0.5f) << "thrown downwards";
        EXPECT_FLOAT_EQ(body->maxAngularVelocity(), 100.0f);
    }
    // Together with the short frame above this is 2.52 s after the collapse was seen, and the deck
    // is still on. Two more frames make it 3.02 s.
    Step(0.25f, 10);
    EXPECT_TRUE(bridge->gameObject()->activeSelf());
    Step(0.25f, 2);
    EXPECT_FALSE(bridge->gameObject()->activeSelf()) << "off 3 s after the collapse";
}

// The fallen deck is tagged "Player", but as a trigger without a body it
// touches no other trigger: no finish, border, fire or platform fires.
TEST_F(BridgeAndPlatformTest, ACollapsedBridgeTriggersNothing) {
    world().types().Register<Listener, engine::MonoBehaviour>("Listener")
        .Method("MissionComplete", &Listener::MissionComplete)
        .Method("OutSide", &Listener::OutSide);
    auto* listener = GameObject::Create("Level")->AddComponent<Listener>();
    for (const char* n : {"MissionComplete", "OutSide"}) notify::NotificationCenter::DefaultCenter().AddObserver(listener, n);
    BreakBridge* bridge = Bridge();
    auto overlapping = [](const char* name) {
        auto* go = GameObject::Create(name);
        auto* c = go->AddComponent<engine::BoxCollider>();
        c->SetIsTrigger(true);
        // Centred on the bridge like the rest and larger than its 4 by 2 by 10 trigger, so the
        // deck lies wholly inside.
        c->SetSize(Vector3(6, 6, 12));
        return go;
    };
    overlapping("Finish")->AddComponent<EndTriger>();
    overlapping("Border")->AddComponent<OutSideTriger>();
    auto* fire = overlapping("Fire")->AddComponent<FireTriger>();
    auto* platform = overlapping("Lift")->AddComponent<MovePlane>();
    // Two stops are needed, because a platform with fewer stays idle and the check on its target
    // would then prove nothing.
    for (float z : {0.0f, 10.0f}) {
        auto* p = GameObject::Create("Stop");
        p->transform()->SetPosition(Vector3(0, 0, z));
        platform->points.emplace_back(p);
    }
    Step(0.02f);
    // Called directly to skip the shaking, which is why RockStartBreak is missing from the
    // expected sounds.
    bridge->Breaked();
    // 0.4 s, well short of the 3 s after which the deck is switched off, so it is present
    // throughout.
    Step(0.02f, 20);
    EXPECT_TRUE(bridge->GetComponent<engine::Collider>()->isTrigger());
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_TRUE(Sounds() == Strings{"RockBreaked"}) << "no fireball";
    EXPECT_FALSE(platform->target);
    (void)fire;
}

TEST_F(BridgeAndPlatformTest, ABridgePieceWithoutABodyLeavesTheBridgeIdle) {
    BreakBridge* bridge = Bridge();
    // A fourth piece without a Rigidbody. The error message counts from 0 and calls it piece 3.
    // One bad piece keeps the whole bridge from starting, so it cannot break halfway.
    bridge->bodys.emplace_back(GameObject::Create("Loose"));
    Step(0.02f);
    bridge->OnTriggerEnter(Vehicle("car1"));
    EXPECT_FALSE(bridge->hasTouched);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "BreakBridge Bridge: piece 3 has no rigid body; the bridge stays idle."));
}

// Covers the platform alone. With waypoints 10 apart and speed 10, a frame of 0.1 s moves it by 1,
// which the positions and tolerances below rely on.
class PlatformTest : public hazard_tests::HazardFixture {
protected:
    // Waypoints 10 apart along x, speed 10: one leg per second.
    MovePlane* Platform(int count) {
        auto* go = GameObject::Create("Lift");
        auto* plane = go->AddComponent<MovePlane>();
        plane->speed = 10.0f;
        for (int i = 0; i < count; ++i) {
            auto* p = GameObject::Create("Waypoint");
            p->transform()->SetPosition(Vector3(10.0f * static_cast<float>(i), 0, 0));
            plane->points.emplace_back(p);
        }
        return plane;
    }
    float X(MovePlane* p) { return p->transform()->position().x; }
};

TEST_F(PlatformTest, RunsItsLoopWhileRiddenAndStopsBackAtTheStart) {
    MovePlane* plane = Platform(4);
    auto* root = GameObject::Create("Bus");
    // Without gravity the bus cannot fall, so a change in its position comes from the platform.
    root->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    engine::BoxCollider* rider = Collider("Body", "Player", root);
    Step(0.1f);
    engine::BoxCollider* crate = Collider("Crate", "Untagged");
    crate->transform()->SetPosition(Vector3(0, 0, 100));
    plane->OnTriggerEnter(crate);
    EXPECT_FALSE(plane->target);
    plane->OnTriggerEnter(rider);
    // 0.9 s after boarding; the tenth frame completes the second.
    Step(0.1f, 9);
    EXPECT_FALSE(plane->move) << "sets off a second after boarding";
    Step(0.1f);
    EXPECT_TRUE(plane->move);
    EXPECT_EQ(plane->nowIndex, 1);
    Step(0.1f, 25);  // 2.5 legs: between waypoints 2 and 3
    // 25 frames of 1 unit give 25. The tolerance allows for one frame more or less around the
    // start.
    EXPECT_NEAR(X(plane), 25.0f, 1.01f);
    // The index names the waypoint ahead, 3 at x = 30, not the one just passed.
    EXPECT_EQ(plane->nowIndex, 3);
    EXPECT_NEAR(root->transform()->position().x, X(plane), 1.5f) << "the rider rode along";
    // Leaving clears the target but does not stop the platform, which finishes its loop empty.
    plane->OnTriggerExit(rider);
    EXPECT_FALSE(plane->target);
    const float riderLeftAt = root->transform()->position().x;
    Step(0.1f, 5);
    EXPECT_NEAR(X(plane), 30.0f, 1e-3f) << "runs on to waypoint 3";
    // The way back from 30 takes about 30 frames. The ten to spare show that it stays at 0 and
    // does not set off again.
    Step(0.1f, 40);
    EXPECT_NEAR(X(plane), 0.0f, 1e-3f) << "then back to 0, where it stays";
    EXPECT_FALSE(plane->move);
    EXPECT_EQ(plane->nowIndex, 0);
    EXPECT_NEAR(root->transform()->position().x, riderLeftAt, 1e-3f) << "rides no further";
}

// The rider's root is turned a quarter; it is still carried along the
// platform's own way in the world.
TEST_F(PlatformTest, CarriesATurnedRiderInWorldSpace) {
    MovePlane* plane = Platform(2);
    auto* root = GameObject::Create("Bus");
    // Turned by 90 degrees, the bus has its own x axis along the world's z. A move applied in its
    // local space would therefore show up in z, which must stay 0.
    root->transform()->SetEulerAngles(Vector3(0, 90, 0));
    root->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    Step(0.02f);
    plane->OnTriggerEnter(Collider("Body", "Player", root));
    Step(0.02f, 60);  // 1.2 s: 0.2 s on the move
    const Vector3 carried = root->transform()->position();
    EXPECT_NEAR(carried.z, 0.0f, 1e-3f);
    // The platform covers 0.2 per frame here, so the rider may lag by about one frame.
    EXPECT_NEAR(carried.x, X(plane), 0.25f);
    EXPECT_GT(carried.x, 1.0f);
}

TEST_F(PlatformTest, AFrozenFrameKeepsTheMeasuredSpeed) {
    MovePlane* plane = Platform(2);
    Step(0.1f);
    // Starts the platform directly, without a rider and without the one second wait.
    plane->SetMove();
    Step(0.1f);
    EXPECT_NEAR(plane->moveVecSpeed.x, 10.0f, 1e-3f);
    // At time scale 0 the frame has no length, and distance over time would be 0 / 0. The last
    // measured speed has to stand instead.
    engine::Time::SetTimeScale(0.0f);
    Step(0.1f);
    EXPECT_NEAR(plane->moveVecSpeed.x, 10.0f, 1e-3f);
}

TEST_F(PlatformTest, FewerThanTwoWaypointsLeaveItIdle) {
    MovePlane* plane = Platform(1);
    Step(0.1f);
    plane->OnTriggerEnter(Collider("Body", "Player"));
    // 2 s, twice the usual delay after boarding, so a platform that meant to start would have done
    // so.
    Step(0.25f, 8);
    EXPECT_FALSE(plane->move);
    EXPECT_FLOAT_EQ(X(plane), 0.0f);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "MovePlane Lift: needs at least two waypoints"));
}

}  // namespace
