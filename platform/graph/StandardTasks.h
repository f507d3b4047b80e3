#pragma once
// The runner's standard tasks, so graphs need no code of their own for the
// common chores: read an input axis into a variable, set and compare
// variables, wait for a time, wait for or post a notification, and lower a
// variable when the owner's body takes a hard knock. Graph files name them
// as registered below; docs/behaviour-graphs.md lists their slots.

namespace graph {

class TaskRegistry;

void RegisterStandardTasks(TaskRegistry& tasks);

}  // namespace graph
