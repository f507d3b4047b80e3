#pragma once
// The sinks and console switch of one world. Each world owns one (its
// first service, so it outlives the others) and Debug writes to the current
// world's: the log sits below the world, so it asks through the sink source
// the world sets rather than including it. With no world current a line
// reaches only the console; adding a sink then does nothing.

#include <vector>

#include "engine/log/Debug.h"

namespace engine {

struct LogSinks {
    std::vector<LogSink*> sinks;
    bool console = true;
};

namespace logrouting {
using SinkSource = LogSinks* (*)();
// Where Debug finds the current world's sinks; the world sets it.
void SetSinkSource(SinkSource source);
}  // namespace logrouting

}  // namespace engine
