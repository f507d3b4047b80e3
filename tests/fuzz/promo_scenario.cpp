// Scenario files of the simulated promotion server.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "PromotTestServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    // No base folder: media "file" entries are refused or missing, never read.
    promosim::Scenario::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "/nonexistent", &error);
    return 0;
}
