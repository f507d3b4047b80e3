/*
 * Runs the vehicle's graph tasks on a car with a body, a controller and a blackboard, and checks
 * what they write to each of these. Most tests read a small graph from JSON text, build it with
 * the car as agent and drive it by hand: Start runs the first frame, Frames steps the world and
 * then updates the graph. Tasks and tests exchange values through blackboard variables bound by
 * name, so a variable must be declared before the graph is built. The last two tests let a
 * GraphOwner load and run the shared vehicle graph instead.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/VirtualInput.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/GDECarData.h"
#include "game/data/GDEDataExtensions.h"
#include "game/vehicle/tasks/ActionStateBackLast.h"
#include "game/vehicle/tasks/FixRotation.h"
#include "game/vehicle/tasks/VehicleConditions.h"
#include "graph/Blackboard.h"
#include "graph/GraphBuilder.h"
#include "graph/GraphOwner.h"
#include "graph/GraphSystem.h"
#include "notify/NotificationCenter.h"
#include "support/SystemFixture.h"
#include "vehicle/CarController.h"

namespace {

using engine::Vector3;
using graph::VarType;

// Writes down each notification as a line of text, so one comparison of the list checks sender,
// payload, order and number of messages.
class Level : public engine::MonoBehaviour {
public:
    std::vector<std::string> heard;
    void GameFail(notify::Notification* n) {
        std::string line = "GameFail from " + (n->sender() ? n->sender()->name() : std::string("none"));
        // The payload is read as an int; a message without one gives a line that ends after the
        // sender.
        if (const int* v = n->DataAs<int>()) line += " with " + std::to_string(*v);
        heard.push_back(line);
    }
};

class VehicleTasksTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        GDEDataExtensions::initDataFlag = true;
        // AddObserver names the handler by a string, so the method has to be registered under that
        // name first.
        world().types().Register<Level, engine::MonoBehaviour>("Level").Method("GameFail", &Level::GameFail);
        car = engine::GameObject::Create("Bus");
        body = car->AddComponent<engine::Rigidbody>();
        // Without gravity the body keeps the position and velocity a test gives it.
        body->SetUseGravity(false);
        controller = car->AddComponent<vehicle::CarController>();
        bb = car->AddComponent<graph::Blackboard>();
    }

    // Null when the text cannot be read. Build errors are reported as test failures but do not
    // stop the test, so callers still assert on the graph.
    std::unique_ptr<graph::StateMachine> Build(const std::string& text) {
        auto* system = graph::GraphSystem::Get();
        auto def = system->Read("test", text);
        if (!def) return nullptr;
        auto r = graph::GraphBuilder::Build(*def, system->tasks(), car->transform(), bb);
        for (const auto& e : r.errors) ADD_FAILURE() << e;
        return std::move(r.graph);
    }
    template <class T>
    T* Action(graph::StateMachine& g, const char* state, size_t i = 0) {
        auto* list = dynamic_cast<graph::ActionList*>(g.FindState(state)->task());
        return list && i < list->actions.size() ? dynamic_cast<T*>(list->actions[i].get()) : nullptr;
    }
    // The world goes first so that the tasks see the new frame time. The update is called by hand
    // because no GraphOwner runs these graphs.
    void Frames(graph::StateMachine& g, int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            Step(dt);
            g.Update();
        }
    }

    engine::GameObject* car = nullptr;
    engine::Rigidbody* body = nullptr;
    vehicle::CarController* controller = nullptr;
    graph::Blackboard* bb = nullptr;
};

// Every slot is bound to a blackboard variable, so the test must declare all seven names.
constexpr const char* kLoad = R"({"states": [{"name": "A", "actions": [{"task": "Car.LoadCarData", "with": {
    "carName": {"var": "CarName"}, "hp": {"var": "Hp"}, "maxhp": {"var": "MaxHp"}, "gas": {"var": "Gas"},
    "maxgas": {"var": "MaxGas"}, "oldspeed": {"var": "OldSpeed"}, "rotateForce": {"var": "RotateForce"}}}]}]})";

TEST_F(VehicleTasksTest, LoadCarDataFillsTheBlackboardFromTheUpgradedRecord) {
    bb->Declare("CarName", VarType::String);
    for (const char* v : {"Hp", "MaxHp", "Gas", "MaxGas", "OldSpeed", "RotateForce"})
        bb->Declare(v, VarType::Float).floatValue = -1.0f;
    struct Case {
        const char* car;
        int level;
        float hp, gas, speed, handl;
    };
    // car1: speed 50 (+4 a level), handling 24000 (+2000), hp 3, gas 70.
    const Case cases[] = {{"car1", 0, 3, 70, 50, 24000}, {"car1", 2, 3, 70, 58, 28000},
                          {"car99", 0, -1, -1, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.car) + " level " + std::to_string(c.level));
        // Back to -1 before each round; otherwise the unknown car99 would show the figures of the
        // car before it instead of proving that nothing was written.
        for (auto& v : bb->variables) v.floatValue = -1.0f;
        // The level is set on the shared record, which the task then looks up by name. Level 2
        // gives 50 + 2 * 4 = 58 for speed and 24000 + 2 * 2000 = 28000 for handling. No record
        // exists for car99, so nothing is set.
        if (auto record = GDEDataExtensions::TryGetCustom<GDECarData>(c.car)) record->set_nowLevel(c.level);
        bb->Find("CarName")->stringValue = c.car;
        auto g = Build(kLoad);
        ASSERT_TRUE(g);
        g->Start();
        // The task does its work inside Start; no further frame is needed.
        EXPECT_EQ(g->FindState("A")->task()->status(), graph::Status::Success) << "ends with success found or not";
        EXPECT_FLOAT_EQ(bb->GetFloat("Hp"), c.hp);
        EXPECT_FLOAT_EQ(bb->GetFloat("MaxHp"), c.hp);
        EXPECT_FLOAT_EQ(bb->GetFloat("Gas"), c.gas);
        EXPECT_FLOAT_EQ(bb->GetFloat("MaxGas"), c.gas);
        EXPECT_FLOAT_EQ(bb->GetFloat("OldSpeed"), c.speed);
        EXPECT_FLOAT_EQ(bb->GetFloat("RotateForce"), c.handl);
    }
}

// Speeds and forces are fixed numbers here, while input, pitch, fuel and boost come from the
// blackboard, so tests can change them while the graph runs.
constexpr const char* kDrive = R"({"states": [{"name": "A", "actions": [{"task": "Car.FixRotation", "with": {
    "oldSpeed": 50, "boostSpeed": 45, "boostForce": 100, "rotateForce": 10, "inputDir": {"var": "In"},
    "angleInputDir": {"var": "Pitch"}, "gas": {"var": "Gas"}, "useRotate": true, "boost": {"var": "Boost"},
    "useRotateEx": true}}]}]})";

class FixRotationTest : public VehicleTasksTest {
protected:
    void SetUp() override {
        VehicleTasksTest::SetUp();
        bb->Declare("In", VarType::Float);
        bb->Declare("Pitch", VarType::Float);
        bb->Declare("Gas", VarType::Float);
        bb->Declare("Boost", VarType::Bool);
        g = Build(kDrive);
        ASSERT_TRUE(g);
        // Borrowed from the graph, which owns the action; valid only as long as g is.
        task = Action<Car::FixRotation>(*g, "A");
        ASSERT_TRUE(task);
    }
    std::unique_ptr<graph::StateMachine> g;
    Car::FixRotation* task = nullptr;
};

TEST_F(FixRotationTest, BurnsFuelByTheThrottlesSizeWithoutAFloor) {
    Step(0.02f);  // the start frame burns a frame's time too
    for (float input : {1.0f, -1.0f, 0.0f, 0.5f}) {
        SCOPED_TRACE(input);
        bb->SetFloat("In", input);
        bb->SetFloat("Gas", 10.0f);
        g->Start();  // its first frame burns too
        // Start and 99 updates make 100 frames of 0.02 s, or two seconds, at one unit of fuel per
        // second. Inputs of 1 and -1 both leave 8 of 10, 0.5 leaves 9 and 0 leaves all.
        Frames(*g, 99);
        EXPECT_NEAR(bb->GetFloat("Gas"), 10.0f - 2.0f * std::fabs(input), 1e-4f);
        // The controller gets the input with its sign; only the burning ignores the direction.
        EXPECT_FLOAT_EQ(controller->throttleInput, input);
        // Stopped so that the next round's Start is a fresh start with its own first frame.
        g->Stop();
    }
    bb->SetFloat("In", 1.0f);
    bb->SetFloat("Gas", 0.01f);
    // Two frames burn 0.04 from a tank of 0.01, which leaves about -0.03.
    g->Start();
    Frames(*g, 1);
    EXPECT_LT(bb->GetFloat("Gas"), 0.0f) << "fuel may go below zero";
}

TEST_F(FixRotationTest, BoostCapsTheSpeedOnlyWhenDrivingForward) {
    struct Case {
        bool boost;
        float input, speed, speedAfter, maxspeed;
    };
    // The body's speed is compared at three times its value: 20 counts as 60, above the boost cap
    // of 45, so it is set to 45 * 0.33333, about 15. 14 counts as 42 and is left alone.
    const Case cases[] = {
        {true, 1.0f, 20.0f, 45.0f * 0.33333f, 45.0f},  // 45 < 60: set back to a third
        {true, 1.0f, 14.0f, 14.0f, 45.0f},             // 45 < 42 is false: left alone
        {true, 0.0f, 20.0f, 20.0f, 50.0f},             // no forward input: the old cap
        {false, 1.0f, 20.0f, 20.0f, 50.0f},
    };
    g->Start();
    // All rounds share one running graph, so each sets boost, input and velocity anew.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.boost) + " " + std::to_string(c.input) + " " + std::to_string(c.speed));
        bb->SetBool("Boost", c.boost);
        bb->SetFloat("In", c.input);
        body->SetVelocity(Vector3(0, 0, c.speed));
        // Called directly, so no physics step can alter the velocity before it is read. The car
        // faces along z, which makes z its forward speed.
        task->PhysicsStep();
        EXPECT_NEAR(body->velocity().z, c.speedAfter, 1e-4f);
        EXPECT_FLOAT_EQ(controller->maxspeed, c.maxspeed);
    }
}

TEST_F(FixRotationTest, EveryPhysicsStepLocksTheBodyToThePlaneKeepingPitch) {
    g->Start();
    // Starting the graph subscribes the task to the physics step, and exactly once.
    EXPECT_EQ(g->onFixedUpdate.count(), 1u);
    car->transform()->SetPosition(Vector3(2.5f, 1, 3));
    // A pitch of -20, a yaw of 30 and a roll of 15 degrees: yaw and roll must go, the pitch must
    // stay.
    car->transform()->SetRotation(engine::Quaternion::Euler(-20, 30, 15));
    // Taken before the step, since the rotation is overwritten there.
    const Vector3 f = car->transform()->forward();
    g->FixedUpdate();
    const Vector3 p = car->transform()->position();
    // Only the sideways position is pinned to zero; the place along the road is kept.
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_FLOAT_EQ(p.z, 3.0f);
    EXPECT_NEAR(car->transform()->forward().x, 0.0f, 1e-5f);
    // With no sideways part in either forward or up, both yaw and roll are gone.
    EXPECT_NEAR(car->transform()->up().x, 0.0f, 1e-5f);
    // The old forward direction is laid flat into the x = 0 plane and brought back to length one.
    // Here y is 0.342 and z about 0.814, so the new y is about 0.39, a little steeper than before.
    EXPECT_NEAR(car->transform()->forward().y, f.y / std::hypot(f.y, f.z), 1e-5f) << "pitch is kept";
    g->Stop();
    EXPECT_EQ(g->onFixedUpdate.count(), 0u) << "unsubscribed once stopped";
}

TEST_F(FixRotationTest, CounterSpinIsDampedAgainstThePitchInput) {
    g->Start();
    struct Case {
        float spin, pitch;
        bool damped;
    };
    // Damped only when spin and pitch input have opposite signs. Equal signs or no input leave the
    // spin as it is.
    for (const Case& c : {Case{-2, 1, true}, Case{2, -1, true}, Case{2, 1, false}, Case{-2, 0, false}}) {
        body->SetAngularVelocity(Vector3(c.spin, 0, 0));
        bb->SetFloat("Pitch", c.pitch);
        task->PhysicsStep();
        // Lerp toward zero by 0.02 * 5 of the way.
        EXPECT_FLOAT_EQ(body->angularVelocity().x, c.damped ? c.spin * 0.9f : c.spin) << c.spin << " " << c.pitch;
    }
}

TEST_F(VehicleTasksTest, CountersMoveByTheFrameTime) {
    bb->Declare("T", VarType::Float);
    struct Case {
        const char* task;
        float start, after;
    };
    // TimeMoveZero counts down and stops at zero: 0.01 less 0.02 gives 0, not -0.01. A timer
    // already below zero is left there. AddTime has no such floor, so counting down from 0.01 does
    // end at -0.01.
    const Case cases[] = {
        {R"({"task": "Car.TimeMoveZero", "with": {"timer": {"var": "T"}}})", 0.01f, 0.0f},
        {R"({"task": "Car.TimeMoveZero", "with": {"timer": {"var": "T"}}})", -1.0f, -1.0f},
        {R"({"task": "Car.TimeMoveZero", "with": {"timer": {"var": "T"}}})", 1.0f, 0.98f},
        {R"({"task": "Car.AddTime", "with": {"time": {"var": "T"}}})", 1.0f, 1.02f},
        {R"({"task": "Car.AddTime", "with": {"time": {"var": "T"}, "isAdd": false}})", 0.01f, -0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        bb->SetFloat("T", c.start);
        // Sets the frame time to 0.02 before Start, whose first run of the task already uses it.
        Step(0.02f);
        auto g = Build(std::string(R"({"states": [{"name": "A", "actions": [)") + c.task + "]}]}");
        ASSERT_TRUE(g);
        g->Start();
        EXPECT_NEAR(bb->GetFloat("T"), c.after, 1e-6f);
        // The counters stay running, so a state that holds one has to be left by a transition.
        EXPECT_EQ(g->FindState("A")->task()->status(), graph::Status::Running) << "never ends";
    }
}

TEST_F(VehicleTasksTest, ShortActionsEndAtOnceWithTheirEffect) {
    auto* level = engine::GameObject::Create("Level")->AddComponent<Level>();
    notify::NotificationCenter::DefaultCenter().AddObserver(level, "GameFail");
    auto* piece = engine::GameObject::Create("Door");
    piece->transform()->SetPosition(Vector3(0, 2, 1));
    auto* effect = engine::GameObject::Create("Boom");
    // The break action gets its pieces and its effect through the blackboard, as object references
    // and not by name.
    bb->Declare("Pieces", VarType::GameObjectList).objectList = {engine::Ref<engine::Object>(piece)};
    bb->Declare("Effect", VarType::GameObject).objectValue = engine::Ref<engine::Object>(effect);
    car->transform()->SetPosition(Vector3(0, 1, 5));
    auto g = Build(R"({"states": [{"name": "A", "actions": [
        {"task": "Car.PostNotification", "with": {"messName": "GameFail", "value": 7}},
        {"task": "Car.AutoStopCar"},
        {"task": "Car.BreakCar", "with": {"bodyList": {"var": "Pieces"}, "expoEffect": {"var": "Effect"}}},
        {"task": "Car.GetCarWheelHitInfo"}]}]})");
    ASSERT_TRUE(g);
    // All four actions finish within this call, so everything below is checked without a further
    // frame.
    g->Start();
    EXPECT_EQ(g->FindState("A")->task()->status(), graph::Status::Success);
    // The sender is the graph's agent, and the value 7 arrives as an int.
    EXPECT_EQ(level->heard, (std::vector<std::string>{"GameFail from Bus with 7"}));
    // Stopping the car takes three changes together: control off, automatic brake on and the drag
    // raised to 1.
    EXPECT_FALSE(controller->canControl);
    EXPECT_TRUE(controller->autoBrake);
    EXPECT_FLOAT_EQ(body->drag(), 1.0f);

    // Copies carry the name of their original with (Clone) added, which is how they are told apart
    // here. The effect appears at the car, the broken piece at the place of its own original.
    auto* boom = engine::GameObject::Find("Boom(Clone)");
    ASSERT_TRUE(boom);
    EXPECT_EQ(boom->transform()->position(), Vector3(0, 1, 5));
    auto* loose = engine::GameObject::Find("Door(Clone)");
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->transform()->position(), Vector3(0, 2, 1));
    // The copy gets a body and a box collider so that it can fly off.
    auto* rb = loose->GetComponent<engine::Rigidbody>();
    ASSERT_TRUE(rb);
    EXPECT_TRUE(loose->GetComponent<engine::BoxCollider>());
    EXPECT_FLOAT_EQ(rb->maxAngularVelocity(), 100.0f);
    EXPECT_FLOAT_EQ(rb->drag(), 0.6f);
    EXPECT_FALSE(piece->GetComponent<engine::Rigidbody>()) << "the pieces themselves are not touched";
}

TEST_F(VehicleTasksTest, GroundCheckAnswersFalseWithoutAControllerAndKeepsTheOneItFinds) {
    MyEX::CheckRCCVehicleIsHitGround check;
    auto g = Build(R"({"states": [{"name": "A"}]})");
    ASSERT_TRUE(g);
    // A check made from a graph whose agent has no controller.
    auto* bare = engine::GameObject::Create("Crate");
    auto* bareBoard = bare->AddComponent<graph::Blackboard>();
    auto def = graph::GraphSystem::Get()->Read("ground", R"({"states": [{"name": "A", "transitions": [
        {"to": "A", "conditions": [{"task": "MyEX.CheckRCCVehicleIsHitGround", "with": {"checkValue": false}}]}]}]})");
    ASSERT_TRUE(def);
    for (auto* agent : {static_cast<engine::Component*>(bare->transform()), static_cast<engine::Component*>(car->transform())}) {
        // Built afresh for each agent from one definition, so the second condition starts without
        // a controller remembered from the first.
        auto r = graph::GraphBuilder::Build(*def, graph::GraphSystem::Get()->tasks(), agent, bareBoard);
        ASSERT_TRUE(r.graph);
        // The condition sits on a transition from A to itself. The graph is never started, so
        // Check runs only when called here.
        auto* cond = dynamic_cast<MyEX::CheckRCCVehicleIsHitGround*>(
            r.graph->FindState("A")->outgoing()[0]->conditions[0].get());
        ASSERT_TRUE(cond);
        const bool hasController = agent->gameObject() == car;
        // No wheel touches ground: false == false holds only with a controller.
        EXPECT_EQ(cond->Check(), hasController);
        // Check looks up the controller on its agent and keeps it in the field; for the crate the
        // field stays null.
        EXPECT_EQ(cond->vehicle.Get(), hasController ? controller : nullptr);
        EXPECT_EQ(cond->Summary(), "[GetIsHitGround == False]");
    }
}

TEST_F(VehicleTasksTest, ListCheckFindsAnElementAndNeverInAnEmptyList) {
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    bb->Declare("List", VarType::GameObjectList);
    bb->Declare("Item", VarType::GameObject);
    // The transition is only there to hold the condition, which is checked by hand without
    // starting the graph.
    auto def = graph::GraphSystem::Get()->Read("list", R"({"states": [{"name": "A", "transitions": [{"to": "A",
        "conditions": [{"task": "MyEX.ListChack<GameObject>", "with": {"targetList": {"var": "List"}, "checkElement": {"var": "Item"}}}]}]}]})");
    ASSERT_TRUE(def);
    auto r = graph::GraphBuilder::Build(*def, graph::GraphSystem::Get()->tasks(), car->transform(), bb);
    ASSERT_TRUE(r.graph);
    auto& cond = *r.graph->FindState("A")->outgoing()[0]->conditions[0];
    bb->Find("Item")->objectValue = engine::Ref<engine::Object>(a);
    EXPECT_FALSE(cond.Check()) << "empty list";
    // The wanted object stands second, so the search has to go past the first element.
    bb->Find("List")->objectList = {engine::Ref<engine::Object>(b), engine::Ref<engine::Object>(a)};
    EXPECT_TRUE(cond.Check());
    // An object that exists but is not in the list.
    bb->Find("Item")->objectValue = engine::Ref<engine::Object>(car);
    EXPECT_FALSE(cond.Check());
    // A slot bound to a variable is shown by that variable's name with a dollar sign.
    EXPECT_EQ(cond.Summary(), "$List contains $Item");
}

TEST_F(VehicleTasksTest, BackLastStateReturnsWhereItCameFromOrFinishes) {
    bb->Declare("go", VarType::Bool);
    bb->Declare("n", VarType::Float);
    // Hurt has no transition of its own: the way back comes from its state kind. Its first action
    // adds 1 to n, which counts how often its actions ran.
    auto g = Build(R"({"start": "A", "states": [
        {"name": "A", "transitions": [{"to": "Hurt", "conditions": [{"task": "CheckBool", "with": {"value": {"var": "go"}}}]}]},
        {"name": "Hurt", "kind": "ActionStateBackLast", "actions": [
            {"task": "SetFloat", "with": {"target": {"var": "n"}, "value": 1, "operation": "add"}},
            {"task": "Wait", "with": {"time": 0.05}}]}]})");
    ASSERT_TRUE(g);
    auto* hurt = dynamic_cast<ActionStateBackLast*>(g->FindState("Hurt"));
    ASSERT_TRUE(hurt);
    g->Start();
    bb->SetBool("go", true);
    Frames(*g, 1);
    EXPECT_EQ(g->currentState(), hurt);
    // Cleared while Hurt is still waiting; if it stayed true, A would lead straight back into
    // Hurt.
    bb->SetBool("go", false);
    // Three frames of 0.02 s make 0.06, just over the wait of 0.05.
    Frames(*g, 3);
    EXPECT_EQ(g->currentState()->name(), "A") << "back once its actions ended";
    EXPECT_EQ(hurt->incoming()[0]->status(), graph::Status::Failure);
    // Exactly one pass through the actions, so they were not started again while the state was
    // active.
    EXPECT_FLOAT_EQ(bb->GetFloat("n"), 1.0f);

    // The state is the start state and nothing leads into it, so there is no state to return to.
    auto alone = Build(R"({"start": "Hurt", "states": [{"name": "Hurt", "kind": "ActionStateBackLast"}]})");
    ASSERT_TRUE(alone);
    EXPECT_EQ(dynamic_cast<ActionStateBackLast*>(alone->FindState("Hurt"))->actionList->executionMode,
              graph::ExecutionMode::Parallel)
        << "validation gave the state without actions a parallel list";
    alone->Start();
    EXPECT_EQ(alone->currentState()->status(), graph::Status::Success) << "no way back: it finishes";
}

// The vehicle graph the templates share, on a vehicle made the way a
// template makes it: the level reads Gas, MaxGas, Hp and MaxHp.
TEST_F(VehicleTasksTest, TheVehicleGraphFillsTheContractVariablesBurnsFuelAndFailsWhenEmpty) {
    auto* level = engine::GameObject::Create("Level")->AddComponent<Level>();
    notify::NotificationCenter::DefaultCenter().AddObserver(level, "GameFail");
    // The axes have to exist before the graph is built and reads them.
    controls::VirtualInput::FindOrRegister("Vertical");
    controls::VirtualInput::FindOrRegister("Horizontal");
    auto* bus = engine::GameObject::Create("Bus");
    // Inactive while it is put together, so the owner starts the graph only after the board holds
    // all its variables.
    bus->SetActive(false);
    bus->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* ctrl = bus->AddComponent<vehicle::CarController>();
    auto* board = bus->AddComponent<graph::Blackboard>();
    board->Declare("CarName", VarType::String).stringValue = "car1";
    for (const char* v : {"Gas", "MaxGas", "Hp", "MaxHp", "OldSpeed", "RotateForce", "Throttle", "Pitch"})
        board->Declare(v, VarType::Float);
    board->Declare("Boost", VarType::Bool);
    auto* owner = bus->AddComponent<graph::GraphOwner>();
    owner->SetGraph("Graphs/Car");
    // The check can run before the owner has an instance; it needs the graph and the declared
    // variables.
    EXPECT_TRUE(owner->CheckGraph());
    bus->SetActive(true);
    // Two frames are enough to load the vehicle data and move on to driving.
    Step(0.02f, 2);
    ASSERT_TRUE(owner->graphInstance());
    EXPECT_EQ(owner->graphInstance()->currentState()->name(), "Drive");
    // Fuel, health and top speed are those of car1 without upgrades, copied from its record to the
    // blackboard and on to the controller.
    EXPECT_FLOAT_EQ(board->GetFloat("MaxGas"), 70.0f);
    EXPECT_FLOAT_EQ(board->GetFloat("Hp"), 3.0f);
    EXPECT_FLOAT_EQ(board->GetFloat("MaxHp"), 3.0f);
    EXPECT_FLOAT_EQ(ctrl->maxspeed, 50.0f);

    controls::VirtualInput::SetAxis("Vertical", 1.0f);
    // Set after loading, which would overwrite it. Four frames of 0.1 s at full throttle leave
    // 0.1, so no failure may be reported yet.
    board->SetFloat("Gas", 0.5f);
    Step(0.1f, 4);
    EXPECT_NEAR(board->GetFloat("Gas"), 0.1f, 1e-4f);
    EXPECT_TRUE(level->heard.empty());
    // The first of these frames uses up the rest; the others give the graph time to change state.
    Step(0.1f, 3);
    EXPECT_EQ(owner->graphInstance()->currentState()->name(), "OutOfGas");
    // A list of one line: the failure is posted once, not again in every frame spent without fuel,
    // and it carries no number.
    EXPECT_EQ(level->heard, (std::vector<std::string>{"GameFail from Bus"}));
    EXPECT_FALSE(ctrl->canControl);
}

TEST_F(VehicleTasksTest, AVehicleWhoseBlackboardLacksAContractVariableFailsItsCheck) {
    auto* bus = engine::GameObject::Create("Bus");
    bus->SetActive(false);
    auto* board = bus->AddComponent<graph::Blackboard>();
    // The only variable declared, so the load task's other slots point at names the board lacks.
    // The log names graph, state, task, slot and variable.
    board->Declare("CarName", VarType::String);
    auto* owner = bus->AddComponent<graph::GraphOwner>();
    owner->SetGraph("Graphs/Car");
    EXPECT_FALSE(owner->CheckGraph());
    EXPECT_TRUE(log().Contains(R"(Graph "Graphs/Car", state "Load": task "Car.LoadCarData", slot "hp": missing variable "Hp")"));
    // Activating the vehicle would start a valid graph; after the failed check there is no
    // instance even once a frame has passed.
    bus->SetActive(true);
    Step(0.02f);
    EXPECT_FALSE(owner->graphInstance()) << "a graph that fails its check never runs";
}

}  // namespace
