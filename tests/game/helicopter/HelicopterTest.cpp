/*
 * Flies a helicopter by virtual input and checks how its power, flight state, speed, rotor and
 * sound follow. Build puts one together and gives it a first frame; Axis sets the climb lever,
 * where -1 climbs and 1 descends, and Fly then advances whole physics steps. Other tests set the
 * power or state directly to skip the ten seconds of spooling up. The body member points to the
 * most recently built helicopter, so a second Build redirects it.
 */
#include <gtest/gtest.h>

#include "controls/VirtualInput.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/helicopter/Airscrew.h"
#include "game/helicopter/Helicopter.h"
#include "game/helicopter/HelicopterAudioCtrl.h"
#include "support/SystemFixture.h"
#include "ui/time/TimeManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class HelicopterTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        GameObject* ground = GameObject::Create("Ground");
        // The box is 1 high and centred at -0.5, so the ground's surface lies at y = 0 and heights
        // can be read directly from positions.
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(100, 1, 100));
    }
    // A helicopter resting on the ground, its visible body a child.
    Helicopter* Build(float height = 0.5f) {
        GameObject* root = GameObject::Create("Heli");
        root->transform()->SetPosition(Vector3(0, height, 0));
        body = root->AddComponent<engine::Rigidbody>();
        // Without drag, changes of speed come from the helicopter's own control and from gravity,
        // which the cap and hover checks rely on.
        body->SetDrag(0.0f);
        body->SetAngularDrag(0.0f);
        root->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1, 0.6f, 2));
        GameObject* visual = GameObject::Create("Body");
        visual->transform()->SetParent(root->transform(), false);
        auto* h = root->AddComponent<Helicopter>();
        h->body = visual->transform();
        // Physics steps reach a component from its first frame on.
        Step(0.02f);
        h->isCanUse = true;
        return h;
    }
    void Axis(const char* name, float value) {
        // The axis has to be registered before a value can be put on it; finding an existing one
        // makes repeated calls harmless.
        controls::VirtualInput::FindOrRegister(name);
        controls::VirtualInput::SetAxis(name, value);
    }
    // Seconds of physics steps, one per frame.
    void Fly(float seconds) { Step(0.02f, static_cast<int>(seconds / 0.02f + 0.5f)); }

    engine::Rigidbody* body = nullptr;
};

TEST_F(HelicopterTest, SpoolsUpForTenSecondsLiftsOffAndRunsDownWhenLetGo) {
    Helicopter* h = Build();
    Axis("LeftVertical", -1.0f);
    // 495 steps of 0.002 bring the power to 0.99, one hundredth short of lift-off.
    Fly(9.9f);
    EXPECT_EQ(h->state, Helicopter::HelicoperState::Land);
    EXPECT_NEAR(h->powerValue, 0.99f, 1e-3f);
    EXPECT_TRUE(body->useGravity());
    Fly(0.12f);  // the sum of 0.002 steps may reach 1 a step late
    EXPECT_EQ(h->state, Helicopter::HelicoperState::Fly);
    EXPECT_FALSE(body->useGravity());
    Fly(0.5f);
    EXPECT_GT(h->transform()->position().y, 1.5f) << "it climbs on the climb input";

    // Another one on the ground: letting go runs the power down at the same rate.
    h->isCanUse = false;
    Axis("LeftVertical", 0.0f);
    Helicopter* second = Build();
    // Moved aside from the first helicopter, which has climbed above the same spot. From 0.5 the
    // power loses 100 steps of 0.002 and ends at 0.3.
    second->transform()->SetPosition(Vector3(10, 0.5f, 0));
    second->powerValue = 0.5f;
    Fly(2.0f);
    EXPECT_NEAR(second->powerValue, 0.3f, 1e-3f);
}

TEST_F(HelicopterTest, InFlightItHoldsAltitudeAndItsSpeedIsCapped) {
    Helicopter* h = Build(5.0f);
    // Full power is set by hand, so a single step with the climb input is enough to reach the Fly
    // state.
    h->powerValue = 1.0f;
    Axis("LeftVertical", -1.0f);
    Fly(0.02f);
    ASSERT_EQ(h->state, Helicopter::HelicoperState::Fly);
    Axis("LeftVertical", 0.0f);
    // Takes away the speed left from the climb. Under gravity one second would cost nearly 5 units
    // of height, far more than the 0.05 allowed.
    body->SetVelocity(Vector3::zero);
    const float y = h->transform()->position().y;
    Fly(1.0f);
    EXPECT_NEAR(h->transform()->position().y, y, 0.05f) << "gravity is off";

    body->SetVelocity(Vector3(0, 0, 12));
    Fly(0.02f);
    EXPECT_NEAR(body->velocity().magnitude(), 10.0f, 1e-3f);
    EXPECT_NEAR(body->velocity().normalized().z, 1.0f, 1e-3f) << "in its current direction";
}

TEST_F(HelicopterTest, LandsOnADescentInputOnlyWithinTheProbe) {
    struct Case {
        float height;
        bool lands;
    };
    for (Case c : {Case{3.0f, false}, Case{0.8f, true}}) {
        Helicopter* h = Build(c.height);
        // A kinematic body holds its height, so the probe measures from exactly the height of the
        // case; 3.0 and 0.8 lie on either side of its reach.
        body->SetIsKinematic(true);
        h->state = Helicopter::HelicoperState::Fly;
        body->SetUseGravity(false);
        Step(0.02f);
        Axis("LeftVertical", 1.0f);
        // Called directly, so the state reflects one decision made with the descent input, with no
        // further movement in between.
        h->FixedUpdate();
        EXPECT_EQ(h->state == Helicopter::HelicoperState::Land, c.lands) << c.height;
        EXPECT_EQ(body->useGravity(), c.lands) << c.height;
        Axis("LeftVertical", 0.0f);
        // Destroyed at once, before the next case builds its helicopter at the same place and on
        // the same input axis.
        GameObject::DestroyImmediate(h->gameObject());
    }
}

TEST_F(HelicopterTest, RotorsAndSoundFollowThePowerAndTheSoundFallsSilentWhenTimeStops) {
    Helicopter* h = Build();
    h->isCanUse = false;
    GameObject* rotor = GameObject::Create("Rotor");
    rotor->transform()->SetParent(h->transform(), false);
    auto* screw = rotor->AddComponent<Airscrew>();
    auto* sound = h->gameObject()->AddComponent<HelicopterAudioCtrl>();
    Step(0.02f);
    h->powerValue = 0.5f;
    Step(0.1f);
    // The rotor runs ahead of the power by a factor of 1.1: 0.5 gives 0.55 of 2000, or 1100. Full
    // spin is therefore reached at 1 / 1.1, about 0.91, as checked below.
    EXPECT_NEAR(screw->nowSpeed, 0.55f * 2000.0f, 1e-2f);
    ASSERT_TRUE(sound->audioSound);
    EXPECT_NEAR(sound->audioSound->pitch(), 0.6f, 1e-4f);
    EXPECT_NEAR(sound->audioSound->volume(), 0.6f, 1e-4f);
    h->powerValue = 1.0f / 1.1f;
    Step(0.1f);
    EXPECT_NEAR(screw->nowSpeed, 2000.0f, 1e-2f) << "full spin below full power";
    TimeManager::SetScale(0.0f);
    Step(0.1f);
    EXPECT_EQ(sound->audioSound->volume(), 0.0f);
    // Puts the time scale back so that the stopped clock does not outlast this test.
    TimeManager::SetScale(1.0f);
}

TEST_F(HelicopterTest, MissingPartsAreLoggedAndLeaveItIdle) {
    GameObject* bare = GameObject::Create("Bare");
    auto* h = bare->AddComponent<Helicopter>();
    h->isCanUse = true;
    auto* sound = bare->AddComponent<HelicopterAudioCtrl>();
    GameObject* lone = GameObject::Create("Lone");
    auto* lonely = lone->AddComponent<HelicopterAudioCtrl>();
    Axis("LeftVertical", -1.0f);
    // Five frames with the climb input held: the messages must still come once, not once a frame.
    // The sound on Bare stays enabled because a Helicopter is there, even an idle one, while the
    // one on Lone turns itself off.
    Step(0.02f, 5);
    EXPECT_EQ(log().Count("Helicopter: Bare has no rigid body; it stays on the ground."), 1);
    EXPECT_EQ(h->powerValue, 0.0f);
    EXPECT_TRUE(sound->enabled());
    EXPECT_FALSE(lonely->enabled());
    EXPECT_EQ(log().Count("HelicopterAudioCtrl: Lone has no Helicopter; the rotor stays silent."), 1);
}

}  // namespace
