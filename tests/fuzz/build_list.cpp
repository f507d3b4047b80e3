// The build list (assets/build.json).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/scene/BuildList.h"
#include "support/FuzzWorld.h"

// Parses each input as a build list, then takes every index through NameAt and each name found
// back through IndexOf; an index with no name is skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    engine::BuildList list =
        engine::BuildList::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                 "build.json");
    for (int i = 0; i < list.Count(); ++i) {
        if (auto name = list.NameAt(i)) list.IndexOf(*name);
    }
    return 0;
}
