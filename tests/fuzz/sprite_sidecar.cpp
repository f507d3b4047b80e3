// Sprite sidecars (pivot, pixels per unit, nine-slice border of a picture).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/image/SpriteSidecar.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    engine::SpriteSidecar::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                 "fuzzed", 64, 32);
    return 0;
}
