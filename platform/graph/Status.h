#pragma once
// The outcome of a task, an action list, a state or a transition as the
// runner reports it. The order is part of the contract (graphs and tools
// store the numbers).

namespace graph {

enum class Status { Failure = 0, Success = 1, Running = 2, Resting = 3 };

const char* StatusName(Status status);

}  // namespace graph
