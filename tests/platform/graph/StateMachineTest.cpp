/*
 * Builds small state graphs from JSON text, drives them frame by frame and compares what ran with
 * exact expectations. The Rec task writes a line per life-cycle step, such as "a1:start", into the
 * fixture's record; TakeRecord returns those lines and leaves the record empty for the next check.
 * Conditions and actions share values through the blackboard bb, whose variables are declared
 * before the graph that names them is built.
 */
#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "engine/time/Time.h"

namespace {

using graph::Status;
using graph_test::GraphFixture;
using Lines = std::vector<std::string>;

class StateMachineTest : public GraphFixture {};

TEST_F(StateMachineTest, RunsActionsInOrderAndStopsThemWhenTheStateIsLeft) {
    bb->Declare("go", graph::VarType::Bool);
    auto g = Build(R"({"states": [
        {"name": "A", "actions": [
            {"task": "Rec", "with": {"label": "a1", "updates": 2}},
            {"task": "Rec", "with": {"label": "a2"}}],
         "transitions": [{"to": "B", "conditions": [{"task": "CheckBool", "with": {"value": {"var": "go"}}}]}]},
        {"name": "B", "actions": [{"task": "Rec", "with": {"label": "b"}}]}]})");
    ASSERT_TRUE(g);
    g->Start();
    // Every task is initialised once at start; entering runs the first frame at once.
    EXPECT_EQ(TakeRecord(), (Lines{"a1:init", "a2:init", "b:init", "a1:start", "a1:update"}));
    // a1 asks for two updates and had the first in Start, so this one finishes it. The sequence
    // moves on within the same frame: a2 starts and updates at once.
    g->Update();
    EXPECT_EQ(TakeRecord(), (Lines{"a1:update", "a1:stop", "a2:start", "a2:update"}));
    g->Pause();
    g->Update();  // paused: nothing runs
    EXPECT_EQ(TakeRecord(), (Lines{"a2:pause"}));
    g->Resume();
    bb->SetBool("go", true);
    // The transition is taken before the list runs, so a2 stops without another update and B gets
    // its first update in this same frame.
    g->Update();
    EXPECT_EQ(TakeRecord(), (Lines{"a2:stop", "b:start", "b:update"}));
    EXPECT_EQ(g->currentState()->name(), "B");
    EXPECT_EQ(g->previousState()->name(), "A");
    EXPECT_EQ(g->FindState("B")->incoming()[0]->status(), Status::Success);
    g->Stop();
    EXPECT_EQ(TakeRecord(), (Lines{"b:stop"}));
}

// A transition without conditions waits for its state to finish, so reaching Done shows that the
// list ended, in success or in failure. A parallel list succeeds only when its slowest action is
// done; an empty list succeeds too.
TEST_F(StateMachineTest, ListOutcomesDecideTheStateAndItsFinishTransitions) {
    struct Case {
        const char* mode;
        const char* actions;
        Status list;
    };
    const Case cases[] = {
        {"sequential", R"({"task":"Rec","with":{"label":"x","updates":1}},{"task":"Rec","with":{"label":"y","updates":1}})", Status::Success},
        {"sequential", R"({"task":"Rec","with":{"label":"x","updates":1,"fail":true}},{"task":"Rec","with":{"label":"y","updates":1}})", Status::Failure},
        {"parallel", R"({"task":"Rec","with":{"label":"x","updates":1}},{"task":"Rec","with":{"label":"y","updates":3}})", Status::Success},
        {"parallel", R"({"task":"Rec","with":{"label":"x","updates":1,"fail":true}},{"task":"Rec","with":{"label":"y","updates":2}})", Status::Failure},
        {"sequential", "", Status::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.actions);
        auto g = Build(std::string(R"({"states": [{"name": "A", "mode": ")") + c.mode +
                       R"(", "actions": [)" + c.actions +
                       R"(], "transitions": [{"to": "Done"}]}, {"name": "Done"}]})");
        ASSERT_TRUE(g);
        g->Start();
        // Start already gives the first update, so y with three updates needs two more. The limit
        // of five turns a state that never finishes into a failed expectation instead of an
        // endless loop.
        for (int i = 0; i < 5 && g->currentState()->name() == "A"; ++i) g->Update();
        EXPECT_EQ(g->currentState()->name(), "Done");
        EXPECT_EQ(g->FindState("A")->task()->status(), c.list);
        record.clear();
    }
}

TEST_F(StateMachineTest, TakesTheFirstPassingTransitionAndRepeatsActionsWhenAsked) {
    bb->Declare("n", graph::VarType::Float);
    auto g = Build(R"({"start": "A", "states": [
        {"name": "A", "repeat": true, "actions": [{"task": "SetFloat", "with": {"target": {"var": "n"}, "value": 1, "operation": "add"}}],
         "transitions": [
            {"to": "Low", "conditions": [{"task": "CompareFloat", "with": {"a": {"var": "n"}, "b": 3, "comparison": ">="}}]},
            {"to": "High", "conditions": [{"task": "CompareFloat", "with": {"a": {"var": "n"}, "b": 2, "comparison": ">="}}]},
            {"to": "High"}]},
        {"name": "Low"}, {"name": "High"}]})");
    ASSERT_TRUE(g);
    g->Start();
    EXPECT_FLOAT_EQ(bb->GetFloat("n"), 1.0f);
    g->Update();  // n is 1: no condition holds, the repeating list adds again
    EXPECT_FLOAT_EQ(bb->GetFloat("n"), 2.0f);
    EXPECT_EQ(g->currentState()->name(), "A") << "a repeating state never finishes";
    // The conditions see n at 2 before the list can add again: 2 >= 3 fails, 2 >= 2 passes, so
    // High is entered.
    g->Update();
    EXPECT_EQ(g->currentState()->name(), "High");
}

TEST_F(StateMachineTest, PhysicsStepHandlersMayLeaveAndJoinWhileRaised) {
    auto g = Build(R"({"states": [{"name": "A"}]})");
    ASSERT_TRUE(g);
    g->Start();
    Lines calls;
    // Declared ahead of the first handler, which captures it by reference. The real id is stored
    // below, before the event is raised.
    graph::TaskEvent<>::Id second = 0;
    graph::TaskEvent<>::Id first = g->onFixedUpdate.Subscribe([&] {
        calls.push_back("first");
        g->onFixedUpdate.Unsubscribe(first);
        g->onFixedUpdate.Unsubscribe(second);
        g->onFixedUpdate.Subscribe([&] { calls.push_back("late"); });
    });
    second = g->onFixedUpdate.Subscribe([&] { calls.push_back("second"); });
    g->FixedUpdate();
    g->FixedUpdate();
    // In the first raise "second" is removed before its turn and "late" joins too late to be
    // called. The second raise finds only "late".
    EXPECT_EQ(calls, (Lines{"first", "late"}));
    g->Stop();
    EXPECT_EQ(g->onFixedUpdate.count(), 0u) << "no handler outlives a stopped graph";
}

TEST_F(StateMachineTest, BoundParametersReadAndWriteTheBlackboardConstantsStayInTheTask) {
    bb->Declare("speed", graph::VarType::Float).floatValue = 4.0f;
    auto g = Build(R"({"states": [{"name": "A", "actions": [
        {"task": "SetFloat", "with": {"target": {"var": "speed"}, "value": 3, "operation": "multiply"}},
        {"task": "SetFloat", "with": {"target": 1, "value": 9}}]}]})");
    ASSERT_TRUE(g);
    g->Start();
    // Entering the state already ran the multiplication: 4 * 3 = 12.
    EXPECT_FLOAT_EQ(bb->GetFloat("speed"), 12.0f);
    EXPECT_EQ(bb->variables.size(), 1u) << "a constant slot never adds a variable";
}

TEST_F(StateMachineTest, StopsWhenItsBlackboardIsGone) {
    bb->Declare("x", graph::VarType::Float);
    auto g = Build(R"({"states": [{"name": "A", "actions": [{"task": "Rec", "with": {"label": "a"}}]}]})");
    ASSERT_TRUE(g);
    g->Start();
    engine::Object::DestroyImmediate(bb);
    // Leaves only the lines of the next Update, which notices the missing blackboard and stops the
    // action without updating it.
    record.clear();
    g->Update();
    EXPECT_FALSE(g->isRunning());
    EXPECT_EQ(TakeRecord(), (Lines{"a:stop"}));
    EXPECT_TRUE(log().Contains("Graph \"test\": its blackboard is gone; the graph stops."));
}

}  // namespace
