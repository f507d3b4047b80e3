/*
 * Runs the vehicle's sound, light, smoke, wheel and driver effects in a stepped world and checks
 * what they do to the components beside them. Input comes from virtual axes, speed from the rigid
 * body or from moving the transform, and time from the length and number of steps. Several tests
 * set the game clock's scale to zero to cover frames in which no time passes, and set it back to
 * one before going on.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "controls/VirtualInput.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/time/Time.h"
#include "game/effects/AudioCtrl.h"
#include "game/effects/BackLight.h"
#include "game/effects/DriverMan.h"
#include "game/effects/SmokePar.h"
#include "game/effects/WheelColiiderEnter.h"
#include "platform/engine/physics/WheelRig.h"
#include "support/SystemFixture.h"
#include "ui/time/TimeManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class VehicleEffectsTest : public testing_support::SystemFixture {
protected:
    // Registers the axis before setting it, so a test needs no input controls in its world. The
    // value holds over the following frames until it is set again.
    void Axis(const char* name, float value) {
        controls::VirtualInput::FindOrRegister(name);
        controls::VirtualInput::SetAxis(name, value);
    }
};

TEST_F(VehicleEffectsTest, EngineLoopsCrossFadeByThrottleAndSpeed) {
    // The last three values are expected at full throttle: at 3 m/s both loops play at half
    // volume, at 8 m/s the running loop has taken over completely.
    struct Case {
        float speed;
        float pitch, run, idle;
    };
    for (Case c : {Case{3.0f, 0.3f, 0.5f, 0.5f}, Case{8.0f, 0.6f, 1.0f, 0.0f}}) {
        GameObject* car = GameObject::Create("Truck");
        auto* body = car->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetDrag(0.0f);
        car->AddComponent<VehicleController>();
        auto* sound = car->AddComponent<AudioCtrl>();
        Axis("Vertical", 1.0f);
        for (int i = 0; i < 150; ++i) {
            // The velocity is written again before every frame, so the controller's own forces
            // cannot move the speed away from the case. 150 frames of 0.02 s give the eased pitch
            // and volumes 3 s to settle.
            body->SetVelocity(Vector3(0, 0, c.speed));
            Step(0.02f);
        }
        EXPECT_NEAR(sound->pitch, c.pitch, 1e-4f) << c.speed;
        EXPECT_NEAR(sound->runSound->volume(), c.run, 1e-4f) << c.speed;
        EXPECT_NEAR(sound->motoSound->volume(), c.idle, 1e-4f) << c.speed;
        EXPECT_NEAR(sound->runSound->pitch(), c.pitch, 1e-4f);
        EXPECT_NEAR(sound->motoSound->pitch(), 0.6f, 1e-4f);

        // Off the throttle the idle loop comes back and the pitch runs down.
        Axis("Vertical", 0.0f);
        // Ten frames make 0.2 s and the pitch falls by 1 per second, so 0.3 becomes 0.1 and 0.6
        // becomes 0.4.
        Step(0.02f, 10);
        EXPECT_NEAR(sound->pitch, std::max(0.0f, c.pitch - 0.2f), 1e-3f);
        // With the clock stopped a single frame must silence both loops, without a fade.
        TimeManager::SetScale(0.0f);
        Step(0.02f);
        EXPECT_EQ(sound->runSound->volume(), 0.0f);
        EXPECT_EQ(sound->motoSound->volume(), 0.0f);
        TimeManager::SetScale(1.0f);
        // Removed at once, so the next case runs with its own car only.
        GameObject::DestroyImmediate(car);
    }
}

TEST_F(VehicleEffectsTest, EngineSoundWithoutAControllerLogsAndTurnsItselfOff) {
    auto* sound = GameObject::Create("Bus")->AddComponent<AudioCtrl>();
    Step();
    EXPECT_FALSE(sound->enabled());
    EXPECT_FALSE(sound->motoSound);
    // A count of exactly one, so the message must not come twice.
    EXPECT_EQ(log().Count("AudioCtrl: Bus has no VehicleController; its engine stays silent."), 1);
}

TEST_F(VehicleEffectsTest, SideLightsShowOnlyWhenDrivenAndSteeredToTheirSide) {
    struct Case {
        float vertical, horizontal;
        bool right;
        bool lit;
    };
    // Reversing counts as driving: the last case has a throttle of -1 and still lights the right
    // lamp.
    const Case cases[] = {
        {0.0f, -1.0f, false, false},  // steering left without throttle
        {1.0f, -1.0f, false, true},
        {1.0f, -1.0f, true, false},
        {-1.0f, 1.0f, true, true},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Light");
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        // Starts transparent, so an unlit case must stay at 0 and a lit one must climb to 1. The
        // uneven red and green would show a change to the other channels.
        sprite->color = engine::Color(1.0f, 0.5f, 0.0f, 0.0f);
        go->AddComponent<BackLight>()->isRight = c.right;
        Axis("Vertical", c.vertical);
        Axis("Horizontal", c.horizontal);
        // 40 frames of 0.05 s give the fade 2 s to finish.
        Step(0.05f, 40);
        EXPECT_NEAR(sprite->color.a, c.lit ? 1.0f : 0.0f, 1e-3f) << c.vertical << " " << c.horizontal;
        EXPECT_EQ(sprite->color.g, 0.5f) << "only the alpha changes";
        GameObject::DestroyImmediate(go);
    }
}

TEST_F(VehicleEffectsTest, SmokeStopsAboveFiveMetresASecondAndSkipsFramesOfNoTime) {
    GameObject* pipe = GameObject::Create("Exhaust");
    auto* smoke = pipe->AddComponent<engine::ParticleSystem>();
    smoke->emission.rateOverTime = 12.0f;
    auto* par = pipe->AddComponent<SmokePar>();
    // Gives the component a frame at the starting position, from which the next movement is
    // measured.
    Step(0.125f);
    struct Case {
        float metres;
        float rate;
    };
    // Over 0.125 s, 0.75 m is 6 m/s and stops the smoke; 0.625 m is exactly 5 m/s, the limit
    // itself, and brings back the original rate. These fractions are exact in binary, so the limit
    // is hit without rounding.
    for (Case c : {Case{0.75f, 0.0f}, Case{0.625f, 12.0f}}) {
        pipe->transform()->SetPosition(pipe->transform()->position() + Vector3(0, 0, c.metres));
        Step(0.125f);
        EXPECT_EQ(smoke->emission.rateOverTime, c.rate) << c.metres * 8 << " m/s";
    }
    // A move of 3 m in no time would give an infinite speed if divided. The speed must stay finite
    // and the rate must keep its last value.
    TimeManager::SetScale(0.0f);
    pipe->transform()->SetPosition(pipe->transform()->position() + Vector3(0, 0, 3));
    Step(0.1f);
    EXPECT_TRUE(std::isfinite(par->speed));
    EXPECT_EQ(smoke->emission.rateOverTime, 12.0f);
    TimeManager::SetScale(1.0f);
}

}  // namespace

namespace {

// Notes the wheel messages its object gets, with the frame they came in.
class WheelLog : public engine::MonoBehaviour {
public:
    // Belongs to the test and must be set before the first message, as both handlers write through
    // it unchecked.
    std::vector<std::string>* lines = nullptr;
    void OnWheelHitEnter() { lines->push_back(name() + " enter @" + std::to_string(engine::Time::frameCount())); }
    void OnWheelHitExit() { lines->push_back(name() + " exit @" + std::to_string(engine::Time::frameCount())); }
};

TEST_F(VehicleEffectsTest, AWheelTellsWhatItRollsOntoAndLeaves) {
    // Registers the handlers under their message names, so that they can be found by name.
    world().types().Register<WheelLog, engine::MonoBehaviour>("WheelLog")
        .Method("OnWheelHitEnter", &WheelLog::OnWheelHitEnter)
        .Method("OnWheelHitExit", &WheelLog::OnWheelHitExit);
    std::vector<std::string> lines;
    // Each box is 100 long and 1 high, centred at y = -0.5: A covers z from -100 to 0 and B from 0
    // to 100, both with their top at y = 0.
    for (auto [name, z] : {std::pair{"A", -50.0f}, std::pair{"B", 50.0f}}) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(Vector3(0, -0.5f, z));
        g->AddComponent<engine::BoxCollider>()->SetSize(Vector3(20, 1, 100));
        g->AddComponent<WheelLog>()->lines = &lines;
    }
    auto rig = testing_support::WheelRig::Build(Vector3(0, 0.6f, -10), [](GameObject*) {}, false);
    // Only one wheel carries the component, so each contact gives one line instead of one per
    // wheel.
    rig.wheels[0]->gameObject()->AddComponent<WheelColiiderEnter>();
    Step(0.02f, 30);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 7), "A enter") << "after the wheel's own object at the first contact";

    // Straight from A onto B: both messages in one frame.
    rig.car->transform()->SetPosition(Vector3(0, 0.6f, 10));
    lines.clear();
    Step(0.02f, 3);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 6), "A exit");
    EXPECT_EQ(lines[1].substr(0, 7), "B enter");
    // "A exit" has six characters and "B enter" seven, so both remainders are the " @" and the
    // frame number.
    EXPECT_EQ(lines[0].substr(6), lines[1].substr(7)) << "the same frame";

    // A jump: B hears it leave once.
    rig.car->transform()->SetPosition(Vector3(0, 20.0f, 10));
    // Without gravity and speed the car hangs at 20 m and cannot land again within the ten frames.
    rig.body->SetUseGravity(false);
    rig.body->SetVelocity(Vector3::zero);
    lines.clear();
    Step(0.02f, 10);
    EXPECT_EQ(lines.size(), 1u);
    // The size check above does not end the test, so an empty list has to be handled before its
    // first line is read.
    EXPECT_EQ(lines.empty() ? "" : lines[0].substr(0, 6), "B exit");
}

TEST_F(VehicleEffectsTest, TheDriverTurnsWithTheSteering) {
    GameObject* go = GameObject::Create("Driver");
    auto* anim = go->AddComponent<engine::Animator>();
    // Uses the shipped controller, so the state names below are checked against the real asset.
    anim->runtimeAnimatorController = engine::Resources::Load<engine::RuntimeAnimatorController>("Bus/Driver");
    go->AddComponent<DriverMan>();
    struct Case {
        float h;
        const char* state;
    };
    // Half a turn of steering is enough for the left state, and centring it must lead back to
    // idle.
    for (Case c : {Case{1.0f, "DriveTurnRight"}, Case{-0.5f, "DriveTurnLeft"}, Case{0.0f, "IdleDrive"}}) {
        Axis("Horizontal", c.h);
        Step(1.0f / 60.0f, 30);  // frames shorter than the fade
        EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName(c.state))
            << c.state << ", not " << anim->GetCurrentAnimatorStateInfo(0).name;
    }
}

}  // namespace
