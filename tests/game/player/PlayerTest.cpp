/*
 * Puts a walker, boarding triggers and vehicles into a small world and steps it in 0.05 second
 * frames, checking what the walker, trigger, vehicle and notification log say afterwards. Scripted
 * keys and virtual axes stand in for the player, and trigger contact is made by calling
 * OnTriggerEnter and OnTriggerExit directly. A boarding runs from contact, through a tapped V and
 * a fade, to a posted notification that RideLog records. Input set by a helper does nothing until
 * the test steps on, so a Tap or Axis is followed by a Run or Step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/VirtualInput.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/objects/ParkArea.h"
#include "game/player/GoUpTriger.h"
#include "game/player/Player.h"
#include "game/player/PlayerNames.h"
#include "game/player/RideTriger.h"
#include "game/vehicle/VehicleController.h"
#include "notify/NotificationCenter.h"
#include "support/SystemFixture.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;

// Hears the boarding notifications and notes which trigger the table names.
class RideLog : public engine::MonoBehaviour {
public:
    std::vector<std::string> heard;
    // Looks the name up with count before at, since at throws on a missing key. The suffix goes on
    // when the table is absent or its RideCar entry is not the sender, so comparing heard with the
    // bare names checks the payload as well as the order.
    void Hear(notify::Notification* n) {
        const RideTable* table = n->DataAs<RideTable>();
        const bool named = table && table->count("RideCar") && table->at("RideCar").Get() == n->sender();
        heard.push_back(std::string(n->name()) + (named ? "" : " (no table)"));
    }
    void RideCar(notify::Notification* n) { Hear(n); }
    void UnRideCar(notify::Notification* n) { Hear(n); }
};

class PlayerTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        // The method names registered here are the same strings as the notification names observed
        // below.
        world().types().Register<RideLog, engine::MonoBehaviour>("RideLog")
            .Method("RideCar", &RideLog::RideCar)
            .Method("UnRideCar", &RideLog::UnRideCar);
        rides = GameObject::Create("Log")->AddComponent<RideLog>();
        for (const char* n : {"RideCar", "UnRideCar"})
            notify::NotificationCenter::DefaultCenter().AddObserver(rides, n);
        auto owned = std::make_unique<engine::ScriptedInputBackend>();
        // The raw pointer is taken before the move, because owned is empty afterwards.
        keys = owned.get();
        engine::InputSystem::Install(world()).SetBackend(std::move(owned));
        GameObject* ground = GameObject::Create("Ground");
        // A box one unit thick centred at -0.5 has its top at y = 0, the height the walker's start
        // is measured from.
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(200, 1, 200));
    }
    Player* Walker(bool control = true) {
        GameObject* go = GameObject::Create("Walker");
        go->SetTag(player_names::WalkerTag);
        // Half of the height of 2 is 1, so at 1.05 the controller starts 0.05 above the ground.
        go->transform()->SetPosition(Vector3(0, 1.05f, 0));
        auto* cc = go->AddComponent<engine::CharacterController>();
        cc->height = 2.0f;
        cc->radius = 0.4f;
        auto* p = go->AddComponent<Player>();
        p->hasControl = control;
        return p;
    }
    // T needs a car member. No collider is added, so tests report contact themselves, and car may
    // be null to try a trigger with no vehicle.
    template <class T>
    T* Trigger(const char* name, GameObject* car, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* t = go->AddComponent<T>();
        t->car = car;
        return t;
    }
    VehicleController* Car(const char* name) {
        GameObject* go = GameObject::Create(name);
        // The vehicle carries a different tag constant from the walker's, and being kinematic it
        // stays where a test puts it.
        go->SetTag("Player");
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return go->AddComponent<VehicleController>();
    }
    void Axis(const char* name, float value) {
        // Registering first gives SetAxis an axis to write to. The value then holds until it is
        // set again.
        controls::VirtualInput::FindOrRegister(name);
        controls::VirtualInput::SetAxis(name, value);
    }
    // A key tapped on the next frame.
    void Tap(KeyCode key) {
        // Down on frame f and up on f + 1, so at least two frames must be stepped for the whole
        // tap to play out.
        const int64_t f = engine::Time::frameCount() + 1;
        keys->AtFrame(f, engine::InputEvent::KeyEvent(key, true));
        keys->AtFrame(f + 1, engine::InputEvent::KeyEvent(key, false));
    }
    // Adding 0.5 rounds to the nearest step count, so a quotient just under a whole number does
    // not lose a frame: 2.5 seconds gives 50 steps.
    void Run(float seconds) { Step(0.05f, static_cast<int>(seconds / 0.05f + 0.5f)); }

    RideLog* rides = nullptr;
    // Not owned: the input system holds the backend once SetUp has handed it over.
    engine::ScriptedInputBackend* keys = nullptr;
};

TEST_F(PlayerTest, WalksOnlyOnceItsBayHandsItControl) {
    Player* p = Walker(false);
    GameObject* bay = GameObject::Create("Bay");
    auto* area = bay->AddComponent<ParkArea>();
    // The bay is disabled and succeed is set by hand, so the test decides when control passes.
    area->SetEnabled(false);
    p->controlBay = area;
    Axis("Vertical", 1.0f);
    Run(1.0f);
    EXPECT_NEAR(p->transform()->position().z, 0.0f, 1e-3f);
    EXPECT_EQ(p->state, Player::PlayerState::stand);
    area->succeed = true;
    Run(1.0f);
    // Twenty steps of 0.05 seconds at speed 6 cover 0.3 each, and the tolerance of 0.4 allows for
    // one step more or less.
    EXPECT_NEAR(p->transform()->position().z, 6.0f, 0.4f) << "six metres a second";
    EXPECT_EQ(p->state, Player::PlayerState::walk);
}

TEST_F(PlayerTest, OnTheGroundTheFallStartsOverAndBackwardSteeringIsMirrored) {
    Player* p = Walker();
    Run(2.0f);
    EXPECT_GT(p->moveDirection.y, -2.0f) << "no fall speed gathers on the ground";
    EXPECT_NEAR(p->transform()->position().y, 1.05f, 0.1f);

    GameObject* visual = GameObject::Create("Model");
    // Passing false keeps the local pose, so the model sits at the walker's origin and its local
    // yaw starts from zero.
    visual->transform()->SetParent(p->transform(), false);
    p->body = visual->transform();
    Axis("Vertical", -1.0f);
    Axis("Horizontal", 1.0f);
    Step(0.05f, 10);
    // Ten steps make half a second, so -100 degrees a second turns the walker by -50, which reads
    // as 310 in the 0 to 360 range.
    EXPECT_NEAR(p->transform()->eulerAngles().y, 360.0f - 50.0f, 0.5f) << "-100 degrees a second";
    EXPECT_GT(visual->transform()->localEulerAngles().y, 90.0f) << "the model turns to face back";
}

TEST_F(PlayerTest, BoardsOnlyFromTheTriggerItStandsInAndGetsOutBesideTheRiddenOne) {
    VehicleController* truck = Car("Truck");
    VehicleController* cat = Car("Snowcat");
    auto* ride = Trigger<RideTriger>("Ride", truck->gameObject(), Vector3(0, 1, 5));
    auto* goUp = Trigger<GoUpTriger>("GoUp", cat->gameObject(), Vector3(0, 1, 40));
    Player* p = Walker();
    Step(0.05f);

    // The trucks's own collider, tagged as the vehicle, is not a walker.
    ride->OnTriggerEnter(truck->GetComponent<engine::Rigidbody>()->GetComponent<engine::Collider>());
    EXPECT_FALSE(ride->havePeople);
    Tap(KeyCode::V);
    Run(2.5f);
    // The wait outlasts the fade, so a boarding wrongly begun would have finished by now.
    EXPECT_FALSE(truck->isCanUse) << "V from outside any trigger boards nothing";

    ride->OnTriggerEnter(p->controller.Get());
    Tap(KeyCode::V);
    Run(2.5f);
    EXPECT_TRUE(truck->isCanUse);
    EXPECT_FALSE(cat->isCanUse);
    EXPECT_TRUE(p->isRiding);
    EXPECT_FALSE(p->gameObject()->activeSelf()) << "hidden while riding";

    // C only acts on the ridden vehicle's trigger: the snowcat's stays put.
    truck->transform()->SetPosition(Vector3(0, 0, 20));
    // Truck and trigger move apart from the boarding place, so z = 22 can only come from the
    // trigger: the truck is at 20 and the walker boarded at 0.
    ride->transform()->SetPosition(Vector3(0, 1, 22));
    Tap(KeyCode::C);
    Run(2.5f);
    EXPECT_FALSE(truck->isCanUse);
    EXPECT_FALSE(p->isRiding);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_NEAR(p->transform()->position().z, 22.0f, 0.5f) << "out beside the trigger";
    EXPECT_FALSE(goUp->rider);
    // Exact equality also rules out a repeated post and the no table suffix.
    EXPECT_EQ(rides->heard, (std::vector<std::string>{"RideCar", "UnRideCar"}));
}

TEST_F(PlayerTest, ASecondPressDuringTheFadeBoardsOnceAndACarWithoutControllerStillPosts) {
    GameObject* shell = GameObject::Create("Shell");
    auto* ride = Trigger<RideTriger>("Ride", shell, Vector3(0, 1, 0));
    Player* p = Walker();
    Step(0.05f);
    ride->OnTriggerEnter(p->controller.Get());
    Tap(KeyCode::V);
    Run(0.3f);
    // Six frames after the first press the fade is still running. A second boarding would show up
    // as another RideCar in the log.
    Tap(KeyCode::V);
    Run(2.5f);
    EXPECT_TRUE(p->isRiding);
    Tap(KeyCode::C);
    Run(2.5f);
    EXPECT_EQ(rides->heard, (std::vector<std::string>{"RideCar", "UnRideCar"}));
}

// V pressed inside, but the walker is out again by full black: the truck
// must not be left drivable with nobody in it.
TEST_F(PlayerTest, AWalkerWhoLeavesDuringTheFadeBoardsNothing) {
    VehicleController* truck = Car("Truck");
    auto* ride = Trigger<RideTriger>("Ride", truck->gameObject(), Vector3(0, 1, 5));
    Player* p = Walker();
    Step(0.05f);
    ride->OnTriggerEnter(p->controller.Get());
    Tap(KeyCode::V);
    Run(0.3f);
    // Contact ends 0.3 seconds after the press, before the boarding takes effect, so the trigger
    // has to look again once the screen is dark.
    ride->OnTriggerExit(p->controller.Get());
    Run(2.5f);
    EXPECT_FALSE(truck->isCanUse);
    EXPECT_FALSE(p->isRiding);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_FALSE(ride->rider);
    EXPECT_TRUE(rides->heard.empty());
    EXPECT_EQ(log().Count("Ride: the walker left the trigger before it went dark; nobody boards."), 1);
}

TEST_F(PlayerTest, ATriggerWithoutAVehicleLogsOnceAndIdles) {
    auto* lone = Trigger<GoUpTriger>("Lone", nullptr, Vector3::zero);
    Player* p = Walker();
    Step(0.05f);
    lone->OnTriggerEnter(p->controller.Get());
    Tap(KeyCode::V);
    Run(2.5f);
    // The count stays at one although about fifty frames and a key press have gone by.
    EXPECT_EQ(log().Count("Lone: boarding trigger without a vehicle; it stays idle."), 1);
    EXPECT_FALSE(p->isRiding);
    EXPECT_TRUE(rides->heard.empty());
}

}  // namespace
