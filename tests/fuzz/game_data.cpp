// The game-data asset ("gde_data"): the dictionary of records.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gamedata/DataDictionary.h"
#include "support/FuzzWorld.h"

// Reads each input as a record dictionary and, if that gives one, walks every schema to its keys
// and every key to Find. A schema whose key list comes back null is passed over.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    auto dictionary = gamedata::DataDictionary::FromText(
        std::string_view(reinterpret_cast<const char*>(data), size));
    if (dictionary) {
        for (const std::string& schema : dictionary->Schemas()) {
            if (const auto* keys = dictionary->KeysOfSchema(schema)) {
                for (const std::string& key : *keys) dictionary->Find(key);
            }
        }
    }
    return 0;
}
