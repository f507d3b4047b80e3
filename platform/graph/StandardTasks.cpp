/*
 * Enters the standard task kinds in a registry under the names that graph files use, so changing a
 * string here breaks graphs that contain it. Param declares a slot that can be bound to a
 * blackboard variable; Field declares a plain member that takes a fixed value.
 */
#include "graph/StandardTasks.h"

#include "graph/EventTasks.h"
#include "graph/TaskRegistry.h"
#include "graph/VariableTasks.h"

namespace graph {

void RegisterStandardTasks(TaskRegistry& t) {
    // The operation is part of the graph itself, while target and value may each follow a
    // variable.
    t.Action<SetFloat>("SetFloat")
        .Param("target", &SetFloat::target)
        .Param("value", &SetFloat::value)
        .Field("operation", &SetFloat::operation);
    t.Action<SetBool>("SetBool").Param("target", &SetBool::target).Param("value", &SetBool::value);
    // Being registered as a condition lets it stand on transitions but not in action lists.
    t.Condition<CompareFloat>("CompareFloat")
        .Param("a", &CompareFloat::a)
        .Param("b", &CompareFloat::b)
        .Field("comparison", &CompareFloat::comparison);
    t.Condition<CheckBool>("CheckBool")
        .Param("value", &CheckBool::value)
        .Param("expected", &CheckBool::expected);
    t.Action<ReadAxis>("ReadAxis")
        .Param("axis", &ReadAxis::axis)
        .Param("value", &ReadAxis::value)
        .Param("multiplier", &ReadAxis::multiplier);
    t.Action<Wait>("Wait").Param("time", &Wait::time);
    t.Action<WaitNotification>("WaitNotification").Param("name", &WaitNotification::name);
    t.Action<PostNotification>("PostNotification")
        .Param("name", &PostNotification::name)
        .Param("value", &PostNotification::value);
    t.Action<LowerOnCollision>("LowerOnCollision")
        .Param("target", &LowerOnCollision::target)
        .Param("amount", &LowerOnCollision::amount)
        .Param("minSpeed", &LowerOnCollision::minSpeed)
        .Param("notification", &LowerOnCollision::notification);
}

}  // namespace graph
