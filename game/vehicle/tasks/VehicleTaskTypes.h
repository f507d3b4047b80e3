#pragma once
// Registers the vehicle graphs' task kinds (namespaces Car and MyEX) and
// the state kind ActionStateBackLast with the graph runner's table.

namespace graph {
class TaskRegistry;
}

void RegisterVehicleTaskTypes(graph::TaskRegistry& tasks);
