/*
 * Runs the stock tasks inside small graphs and checks what they leave behind: blackboard values,
 * the current state, observer counts and the notifications a listener has heard. Most graphs are
 * built from text for the fixture's owner and stepped by hand with Start and Update, while the
 * collision test lets a component run a graph file during physics steps. Time moves only through
 * Step, so the waiting times are exact sums of the steps taken.
 */
#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "controls/VirtualAxisRegistry.h"
#include "controls/VirtualInput.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "graph/VariableTasks.h"
#include "notify/NotificationCenter.h"

namespace {

using graph_test::GraphFixture;

// Records what a notification carried: first the sender's name, or "none" without a sender, then
// the payload if it is a float.
class Listener : public engine::MonoBehaviour {
public:
    std::vector<std::string> heard;
    void Crash(notify::Notification* n) {
        heard.push_back(n->sender() ? n->sender()->name() : "none");
        // The cast cuts off the fraction, so a payload of 1.0 is recorded as "1"; any other
        // payload type adds no entry.
        if (const float* f = n->DataAs<float>()) heard.push_back(std::to_string(static_cast<int>(*f)));
    }
};

class StandardTasksTest : public GraphFixture {
protected:
    void SetUp() override {
        GraphFixture::SetUp();
        // The registered name must match the "Crash" string that the tests pass to AddObserver.
        world().types().Register<Listener, engine::MonoBehaviour>("Listener").Method("Crash", &Listener::Crash);
    }
};

TEST_F(StandardTasksTest, SetFloatAndCompareFloatFollowTheirOperation) {
    struct Case {
        const char* operation;
        float result;
    };
    for (const Case& c : {Case{"set", 3}, Case{"add", 13}, Case{"subtract", 7}, Case{"multiply", 30}}) {
        // Puts x back to 10 for each operation, so the results do not build on each other: 3, 10 +
        // 3, 10 - 3 and 10 * 3.
        bb->Declare("x", graph::VarType::Float).floatValue = 10.0f;
        auto g = Build(std::string(R"({"states": [{"name": "A", "actions": [{"task": "SetFloat", "with": {"target": {"var": "x"}, "value": 3, "operation": ")") +
                       c.operation + R"("}}]}]})");
        ASSERT_TRUE(g);
        // Start alone already runs the first state's action; no Update is needed before x is read.
        g->Start();
        EXPECT_FLOAT_EQ(bb->GetFloat("x"), c.result) << c.operation;
    }
    struct Cmp {
        const char* op;
        bool lt, eq, gt;
    };
    // The three flags are the expected answers for a = 1, 2 and 3 against b = 2. For "<=" they are
    // 1, 1, 0.
    for (const Cmp& c : {Cmp{"<", 1, 0, 0}, Cmp{"<=", 1, 1, 0}, Cmp{"==", 0, 1, 0}, Cmp{"!=", 1, 0, 1},
                         Cmp{">=", 0, 1, 1}, Cmp{">", 0, 0, 1}}) {
        graph::CompareFloat cmp;
        cmp.comparison = c.op;
        cmp.b = graph::Param<float>(2.0f);
        const std::pair<float, bool> rows[] = {{1.0f, c.lt}, {2.0f, c.eq}, {3.0f, c.gt}};
        for (auto [a, expected] : rows) {
            cmp.a = graph::Param<float>(a);
            EXPECT_EQ(cmp.Check(), expected) << a << " " << c.op << " 2";
        }
    }
}

TEST_F(StandardTasksTest, AnUnknownOperationIsAnInitErrorAndTheTaskFails) {
    auto g = Build(R"({"states": [{"name": "A", "actions": [{"task": "SetFloat", "with": {"operation": "divide"}}]}]})");
    // The bad operation does not stop the build, since it is an ordinary string constant there; it
    // is found once the graph starts.
    ASSERT_TRUE(g);
    g->Start();
    EXPECT_TRUE(log().Contains(R"(Graph "test", state "A": task "SetFloat": unknown operation "divide")"));
    EXPECT_EQ(g->FindState("A")->task()->status(), graph::Status::Failure);
}

TEST_F(StandardTasksTest, ReadAxisWaitAndNotificationsDriveAGraph) {
    controls::VirtualAxisRegistry::Install(world());
    controls::VirtualInput::FindOrRegister("Vertical");
    controls::VirtualInput::SetAxis("Vertical", 0.5f);
    bb->Declare("in", graph::VarType::Float);
    auto* listener = engine::GameObject::Create("Level")->AddComponent<Listener>();
    auto& center = notify::NotificationCenter::DefaultCenter();
    center.AddObserver(listener, "Crash");
    auto g = Build(R"({"states": [
        {"name": "Idle", "actions": [{"task": "WaitNotification", "with": {"name": "Go"}}], "transitions": [{"to": "Drive"}]},
        {"name": "Drive", "actions": [{"task": "ReadAxis", "with": {"axis": "Vertical", "value": {"var": "in"}, "multiplier": 2}}],
         "transitions": [{"to": "Hold", "conditions": [{"task": "CompareFloat", "with": {"a": {"var": "in"}, "b": 1, "comparison": ">="}}]}]},
        {"name": "Hold", "actions": [{"task": "Wait", "with": {"time": 0.5}},
                                     {"task": "PostNotification", "with": {"name": "Crash", "value": {"var": "in"}}}]}]})");
    ASSERT_TRUE(g);
    g->Start();
    g->Update();
    // The state has nothing but the waiting task, so it stays in Idle while no "Go" has been
    // posted.
    EXPECT_EQ(g->currentState()->name(), "Idle");
    EXPECT_EQ(center.ObserverCount("Go"), 1);
    center.PostNotification(nullptr, "Go");
    g->Update();
    EXPECT_EQ(g->currentState()->name(), "Drive");
    EXPECT_EQ(center.ObserverCount("Go"), 0) << "the waiting task let go once it ended";
    // Drive's action ran within the same Update that entered the state: 0.5 on the axis times the
    // multiplier 2 gives 1.
    EXPECT_FLOAT_EQ(bb->GetFloat("in"), 1.0f);
    // The condition 1 >= 1 holds, so this Update moves on to Hold.
    g->Update();
    ASSERT_EQ(g->currentState()->name(), "Hold");
    Step(0.3f);
    g->Update();
    EXPECT_TRUE(listener->heard.empty()) << "0.3 s of 0.5 s";
    // Brings the wait to 0.6 s, past 0.5 s. The actions of Hold run one after the other, so the
    // post follows in the next Update.
    Step(0.3f);
    g->Update();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Car", "1"})) << "sent by the agent, with the value";
}

TEST_F(StandardTasksTest, LowerOnCollisionCountsOnlyHitsAboveItsSpeed) {
    engine::PhysicsWorld::Install(world());
    WriteGraph("Graphs/crash", R"({"states": [{"name": "Drive", "actions": [
        {"task": "LowerOnCollision", "with": {"target": {"var": "Hp"}, "amount": 30, "minSpeed": 5, "notification": "Crash"}}]}]})");
    auto* listener = engine::GameObject::Create("Level")->AddComponent<Listener>();
    notify::NotificationCenter::DefaultCenter().AddObserver(listener, "Crash");
    auto* ground = engine::GameObject::Create("Ground");
    ground->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(40, 1, 40));
    struct Case {
        float x, height, hpAfter;
    };
    // Under a gravity of about 9.8, a fall of 6 lands at roughly 10.8, above minSpeed 5, and costs
    // 30 of 100; a fall of 0.2 lands at about 2 and costs nothing. The first car stays in the
    // world, so x keeps the two apart.
    for (const Case& c : {Case{-5, 6.0f, 70.0f}, Case{5, 0.2f, 100.0f}}) {
        SCOPED_TRACE(c.height);
        auto* car = engine::GameObject::Create("Car");
        // Kept inactive while it is put together, so that Hp is declared before the graph that
        // binds to it starts.
        car->SetActive(false);
        // The ground's top is at 0.5, where a box one unit high rests with its center at 1, so
        // height is the gap left to fall.
        car->transform()->SetPosition(engine::Vector3(c.x, 1.0f + c.height, 0));
        car->AddComponent<engine::BoxCollider>();
        car->AddComponent<engine::Rigidbody>();
        auto* board = car->AddComponent<graph::Blackboard>();
        board->Declare("Hp", graph::VarType::Float).floatValue = 100.0f;
        car->AddComponent<graph::GraphOwner>()->SetGraph("Graphs/crash");
        car->SetActive(true);
        // 100 steps of 0.02 s make 2 s, enough for the higher fall of about 1.1 s.
        Step(0.02f, 100);
        EXPECT_FLOAT_EQ(board->GetFloat("Hp"), c.hpAfter);
    }
    // One entry means that only the hard hit posted, and no number after the name means it carried
    // no float.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Car"}));
}

}  // namespace
