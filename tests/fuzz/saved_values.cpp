// Values the game-data records keep in the preference store as text or
// bytes (colours, key lists, vector lists): a damaged save must read as
// none, never crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gamedata/ValueForms.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    gamedata::ValueForms::DecodeColor(text);
    gamedata::ValueForms::DecodeKeyList(text);
    gamedata::ValueForms::DecodeVector3List(text);
    return 0;
}
