/*
 * Feeds graph text to the reader and checks both outcomes: the exact error for bad input and the
 * kept structure for good input. The first test goes through the fixture's Build, which reads and
 * then binds to the owner's blackboard, so faults of either step end up in the log. The other two
 * call the reader directly and look at its result, where a graph or a list of errors comes back
 * without any blackboard being involved.
 */
#include <string>

#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "graph/GraphReader.h"

namespace {

using graph_test::GraphFixture;

class GraphReaderTest : public GraphFixture {};

// Each bad graph fails to load with one error line naming the graph and
// the state at fault.
TEST_F(GraphReaderTest, BadGraphsFailWithALineNamingGraphAndState) {
    // Gas and Flag exist while Fuel does not, so the cases can tell a missing variable from one of
    // the wrong type: Flag is a bool and "target" takes a float.
    bb->Declare("Gas", graph::VarType::Float);
    bb->Declare("Flag", graph::VarType::Bool);
    struct Case {
        const char* graph;
        const char* error;
    };
    const Case cases[] = {
        {R"({"states": [{"name": "Drive", "actions": [{"task": "Car.Fly"}]}]})",
         R"(Graph "g", state "Drive": unknown task "Car.Fly")"},
        {R"({"states": [{"name": "Drive", "actions": [{"task": "SetFloat", "with": {"target": {"var": "Fuel"}}}]}]})",
         R"(Graph "g", state "Drive": task "SetFloat", slot "target": missing variable "Fuel")"},
        {R"({"states": [{"name": "Drive", "actions": [{"task": "SetFloat", "with": {"target": {"var": "Flag"}}}]}]})",
         R"(Graph "g", state "Drive": task "SetFloat", slot "target": bad binding: variable "Flag" is of type bool, the slot takes float)"},
        {R"({"states": [{"name": "Drive", "actions": [{"task": "SetFloat", "with": {"operation": {"var": "Gas"}}}]}]})",
         R"(Graph "g", state "Drive": task "SetFloat", slot "operation": bad binding (a plain field takes a constant only))"},
        {R"({"states": [{"name": "Drive", "actions": [{"task": "SetFloat", "with": {"value": {"var": 3}}}]}]})",
         R"(Graph "g", state "Drive": task "SetFloat", slot "value": bad binding (expected {"var": "Name"}))"},
        {R"({"states": [{"name": "Drive", "actions": [{"task": "SetFloat", "with": {"value": "fast"}}]}]})",
         R"(Graph "g", state "Drive": task "SetFloat", slot "value": the constant is not a float)"},
        {R"({"states": [{"name": "Drive", "actions": [{"task": "SetFloat", "with": {"speed": 1}}]}]})",
         R"(Graph "g", state "Drive": task "SetFloat", slot "speed": no such slot)"},
        {R"({"states": [{"name": "Drive", "actions": [{"task": "CheckBool"}]}]})",
         R"(Graph "g", state "Drive": task "CheckBool" is a condition and cannot stand here)"},
        {R"({"states": [{"name": "Drive", "transitions": [{"to": "Park"}]}]})",
         R"(Graph "g", state "Drive": transition to unknown state "Park")"},
        {R"({"states": [{"name": "Drive", "kind": "Hover"}]})",
         R"(Graph "g", state "Drive": unknown state kind "Hover")"},
        {R"({"states": [{"name": "Drive"}, {"name": "Drive"}]})",
         R"(Graph "g", state "Drive": a second state of this name)"},
        {R"({"start": "Nowhere", "states": [{"name": "Drive"}]})",
         R"(Graph "g": start state "Nowhere" does not exist)"},
        {R"({"states": []})", R"(Graph "g": "states" must be a list of at least one state)"},
        {R"([1, 2])", R"(Graph "g": a graph file holds one object)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graph);
        // Each case must start from an empty log, since the comparison below covers all error
        // lines.
        log().Clear();
        // The name "g" is quoted in every expected message, so the two must change together.
        EXPECT_EQ(Build(c.graph, "g"), nullptr);
        // Comparing the whole list also fails when one fault is reported twice or sets off a
        // follow-up error.
        EXPECT_EQ(log().Lines(engine::LogType::Error), std::vector<std::string>{c.error});
    }
}

TEST_F(GraphReaderTest, MalformedAndDeeplyNestedTextIsRefusedWithoutACrash) {
    // All 100000 brackets are closed again, so depth is what this text tests: a parser that
    // recurses without a limit would run out of stack on it.
    const std::string deep = R"({"states": [{"name": "A", "with": )" + std::string(100000, '[') +
                             std::string(100000, ']') + "}]}";
    // In order: text that breaks off, the deep nesting, bytes that are not valid UTF-8, and an
    // empty string.
    for (const std::string& text : {std::string(R"({"states": [)"), deep, std::string("\xff\xfe"),
                                    std::string()}) {
        auto r = graph::GraphReader::Read("g", text, tasks());
        EXPECT_FALSE(r.graph);
        ASSERT_EQ(r.errors.size(), 1u);
        // A result of 0 from rfind with position 0 means the message starts with this prefix; the
        // parser's own wording after it is left open.
        EXPECT_EQ(r.errors[0].rfind("Graph \"g\": malformed graph file: ", 0), 0u) << r.errors[0];
    }
}

TEST_F(GraphReaderTest, AGoodGraphKeepsItsStatesTasksAndBindingsInFileOrder) {
    // "In" is declared on no blackboard here and still reads without error, because variables are
    // looked up only when the graph is built.
    auto r = graph::GraphReader::Read("g", R"({"start": "B", "states": [
        {"name": "A", "mode": "parallel", "repeat": true,
         "actions": [{"task": "Wait", "with": {"time": 2}}, {"task": "ReadAxis", "with": {"value": {"var": "In"}}}]},
        {"name": "B", "transitions": [{"to": "A", "mode": "any", "conditions": [{"task": "CheckBool", "not": true}]}]}]})",
                                      tasks());
    ASSERT_TRUE(r.graph) << (r.errors.empty() ? "" : r.errors[0]);
    const auto& g = *r.graph;
    // B is the second state in the text, so this shows that "start" is honored and not replaced by
    // the first state.
    EXPECT_EQ(g.start, "B");
    ASSERT_EQ(g.states.size(), 2u);
    EXPECT_TRUE(g.states[0].parallel);
    ASSERT_EQ(g.states[0].actions.size(), 2u);
    EXPECT_EQ(g.states[0].actions[1].type, "ReadAxis");
    // Bindings are kept as name and value pairs in file order, and the value is still the raw
    // {"var": "In"} object at this stage.
    EXPECT_EQ(g.states[0].actions[1].with[0].second["var"], "In");
    ASSERT_EQ(g.states[1].transitions.size(), 1u);
    // "mode": "any" on a transition becomes this flag, and "not": true on a condition becomes
    // invert.
    EXPECT_TRUE(g.states[1].transitions[0].anyCondition);
    EXPECT_TRUE(g.states[1].transitions[0].conditions[0].invert);
}

}  // namespace
