// Behaviour-graph files as the graph runner reads and checks them, against
// the standard task table. Reading never throws and refuses deep nesting.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "graph/GraphReader.h"
#include "graph/StandardTasks.h"
#include "graph/TaskRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static graph::TaskRegistry* tasks = [] {
        auto* t = new graph::TaskRegistry();
        graph::RegisterStandardTasks(*t);
        return t;
    }();
    graph::GraphReader::Read("fuzz", std::string_view(reinterpret_cast<const char*>(data), size),
                             *tasks);
    return 0;
}
