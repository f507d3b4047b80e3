// The simulated ad network's script (ads.json in the data folder).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ads/AdScriptFile.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    ads::AdScriptFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "ads.json");
    return 0;
}
