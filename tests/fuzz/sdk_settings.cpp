// The SDK settings (sdk.json in the data folder).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sdk/hub/SdkSettings.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    SdkSettings::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "sdk.json");
    return 0;
}
