// Audio clips read from a WAV file's header.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    engine::AudioClip::FromWav("fuzzed", std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
