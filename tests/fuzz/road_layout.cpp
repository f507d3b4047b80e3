// Layout files as the road tool reads them: the byte scan that finds the
// road lists, and the patch written from it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/map/RoadLayoutFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    RoadLayoutFile file;
    std::string error;
    if (file.Scan(text, error)) {
        const std::string patched =
            file.Patched({"Dune", "Gap"}, {{0, 0, 220}, {0, 0, 440}}, {{0, 0, 0}, {0, 360, 0}});
        RoadLayoutFile again;
        // What was written scans again.
        if (!again.Scan(patched, error)) __builtin_trap();
    }
    return 0;
}
