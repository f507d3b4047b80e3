// The promotion server settings (promotion.json in the data folder).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "promotion/net/PromotServerSettings.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    auto settings = PromotSystem::PromotServerSettings::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), "promotion.json");
    settings.Problem();
    return 0;
}
