/*
 * Runs crates, a cargo area and a fire trigger in a simulated world and checks their state, their
 * sounds and the errors they log. The crate tests let physics steps bring about the contacts,
 * whereas the fire test calls OnTriggerEnter itself with colliders made on the spot. Sounds are
 * read back from the log, which works because the fixture installs an audio manager without sound
 * groups.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/hazards/FireTriger.h"
#include "game/hazards/HitedBox.h"
#include "game/objects/GoalTriggers.h"
#include "game/hazards/HazardFixture.h"

namespace {

using engine::Vector3;
using Strings = std::vector<std::string>;

class CrateAndFireTest : public hazard_tests::HazardFixture {
protected:
    // A unit crate at (x, 0, 0) and a player's car 2 units behind it
    // driving into it at 5 units per second; neither falls.
    HitedBox* CrateInTheWay(bool addForce, float x = 0.0f) {
        auto* crateObject = engine::GameObject::Create("Crate");
        crateObject->transform()->SetPosition(Vector3(x, 0, 0));
        crateObject->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        crateObject->AddComponent<engine::BoxCollider>();
        auto* crate = crateObject->AddComponent<HitedBox>();
        crate->addForce = addForce;
        auto* car = engine::GameObject::Create("Car");
        car->SetTag("Player");
        // Two unit boxes touch when their centres are 1 apart, so the car closes a gap of 1 unit
        // at 5 units per second and hits after about 0.2 s, or ten steps of 0.02 s.
        car->transform()->SetPosition(Vector3(x, 0, -2));
        auto* carBody = car->AddComponent<engine::Rigidbody>();
        carBody->SetUseGravity(false);
        // Far heavier than the unit-mass crate, the car is hardly slowed by the hit and stays in
        // contact, which the later sound count needs.
        carBody->SetMass(1000.0f);
        car->AddComponent<engine::BoxCollider>();
        carBody->SetVelocity(Vector3(0, 0, 5));
        return crate;
    }
    static engine::Rigidbody* Body(HitedBox* crate) { return crate->GetComponent<engine::Rigidbody>(); }
};

TEST_F(CrateAndFireTest, ACrateIsNamedGoodAndSleepsUntilSeenWhenAskedTo) {
    HitedBox* crate = CrateInTheWay(false);
    crate->isWakeWhenShow = true;
    Step(0.02f);
    EXPECT_EQ(crate->gameObject()->name(), "good");
    EXPECT_TRUE(Body(crate)->IsSleeping());
    crate->OnBecameVisible();
    EXPECT_FALSE(Body(crate)->IsSleeping());
}

TEST_F(CrateAndFireTest, AHitCrateSoundsOnceAndIsGoneFiveSecondsLater) {
    HitedBox* still = CrateInTheWay(false, 0.0f);
    HitedBox* thrown = CrateInTheWay(true, 50.0f);
    // The references turn false once their objects are destroyed, so they can still be asked at
    // the end, when the raw crate pointers may no longer be used.
    engine::Ref<engine::GameObject> stillObject(still->gameObject()), thrownObject(thrown->gameObject());
    for (int i = 0; i < 50 && !(still->hasDestroy && thrown->hasDestroy); ++i) Step(0.02f);
    ASSERT_TRUE(still->hasDestroy && thrown->hasDestroy);
    Step(0.02f);
    EXPECT_NEAR(Body(still)->velocity().y, 0.0f, 0.5f) << "without addForce it is only pushed";
    // Drag 0.6 over one step of 0.02 s takes about 1.2 percent, so the weakest throw of 1000
    // leaves about 988, just above the lower bound of 980.
    engine::Rigidbody* body = Body(thrown);
    // An impulse of 1000..1500 on a unit mass, less one step of drag.
    EXPECT_GT(body->velocity().y, 1000.0f * 0.98f);
    EXPECT_LT(body->velocity().y, 1500.0f);
    EXPECT_FLOAT_EQ(body->drag(), 0.6f);
    EXPECT_FLOAT_EQ(body->maxAngularVelocity(), 100.0f);
    EXPECT_GT(body->angularVelocity().magnitude(), 10.0f) << "spun";
    EXPECT_LE(body->angularVelocity().magnitude(), 100.0f + 1e-3f) << "up to the cap at most";
    for (int i = 0; i < 20; ++i) Step(0.02f);  // the cars keep pushing
    EXPECT_EQ(Sounds(), (Strings{"Crash", "Crash"})) << "one sound per crate however long the contact";
    // Since the hit 0.02 + 0.4 + 4.5 = 4.92 s have passed, so both crates still exist; the two
    // quarter seconds after that make 5.42 s.
    Step(0.25f, 18);
    EXPECT_TRUE(stillObject && thrownObject);
    Step(0.25f, 2);
    EXPECT_FALSE(stillObject || thrownObject);
}

TEST_F(CrateAndFireTest, ACrateWithoutABodyStaysIdle) {
    auto* crate = engine::GameObject::Create("Crate")->AddComponent<HitedBox>();
    Step(0.02f);
    EXPECT_EQ(crate->gameObject()->name(), "Crate");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "HitedBox Crate: no rigid body; the crate stays idle."));
}

// The crate's collider is gone with it, so no exit ever comes; the cargo
// area still counts it out.
TEST_F(CrateAndFireTest, ACrateDestroyedInsideACargoAreaCountsAsHavingLeftIt) {
    auto* zoneObject = engine::GameObject::Create("CargoZone");
    auto* zoneCollider = zoneObject->AddComponent<engine::BoxCollider>();
    zoneCollider->SetIsTrigger(true);
    // The crate is created at the zone's centre, so it is counted in by the first physics steps
    // without having to move.
    zoneCollider->SetSize(Vector3(10, 10, 10));
    auto* zone = zoneObject->AddComponent<GoodTriger>();
    auto* crate = engine::GameObject::Create("good");
    crate->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    crate->AddComponent<engine::BoxCollider>();
    Step(0.02f, 2);
    ASSERT_EQ(zone->totleGoods, 1);
    engine::Object::Destroy(crate);
    Step(0.02f, 2);
    EXPECT_EQ(zone->totleGoods, 0);
    EXPECT_EQ(zone->lastChange, -1);
}

TEST_F(CrateAndFireTest, FirePlaysForEveryPlayerColliderThatEnters) {
    auto* fireObject = engine::GameObject::Create("Fire");
    auto* fire = fireObject->AddComponent<FireTriger>();
    auto* flames = engine::GameObject::Create("Flames")->AddComponent<engine::ParticleSystem>();
    // Stopped and cleared first, so that isPlaying() can later become true only through the fire.
    flames->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    fire->par = flames;
    fire->OnTriggerEnter(Collider("Crate", "Untagged"));
    EXPECT_FALSE(flames->isPlaying());
    fire->OnTriggerEnter(Collider("Body", "Player"));
    EXPECT_TRUE(flames->isPlaying());
    fire->OnTriggerEnter(Collider("Cabin", "Player"));
    // Body and Cabin have each sounded by now; Body2 enters with the sound off and adds nothing,
    // hence two Fireballs for three player colliders.
    fire->playSound = false;
    fire->OnTriggerEnter(Collider("Body2", "Player"));
    EXPECT_EQ(Sounds(), (Strings{"Fireball", "Fireball"}));
}

}  // namespace
