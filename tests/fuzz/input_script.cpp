// Input scripts (`parking --input FILE`): read, then played into a device
// state over a few frames.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/InputBackend.h"
#include "engine/input/ScriptedInputBackend.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    auto backend = engine::ScriptedInputBackend::FromText(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzzed");
    engine::InputDeviceState state;
    for (int64_t frame = 1; frame <= 4; ++frame)
        backend->Poll(state, static_cast<double>(frame) * 10.0, frame * 100);
    return 0;
}
