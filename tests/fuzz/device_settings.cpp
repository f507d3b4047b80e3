// The device description (device.json in the data folder).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/device/DeviceSettings.h"
#include "support/FuzzWorld.h"

// Parses each input as the device description, with the shared world made first; the parsed
// settings are dropped and 0 is returned.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    engine::DeviceSettings::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                  "device.json");
    return 0;
}
