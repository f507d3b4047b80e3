// The sound manager's settings asset (sounds, playlists, buses).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "audiomanager/AudioManagerSettings.h"
#include "support/FuzzWorld.h"

// Loads each input as sound manager settings named "fuzzed", with the shared world made first, and
// ignores whatever comes back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    audiomanager::AudioManagerSettings::FromJson(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzzed");
    return 0;
}
