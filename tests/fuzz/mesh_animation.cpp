// Baked mesh animation files (vertex positions per frame, by animation).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "meshanim/MeshAnimationSet.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    auto set = meshanim::MeshAnimationSet::FromJson(std::string_view(reinterpret_cast<const char*>(data), size),
                                                    "fuzzed", "fuzzed.meshanim.json");
    // What a player asks of a set it was handed.
    if (set) {
        for (int i = 0; i < set->animationCount(); ++i) (void)set->GetAnimation(i)->length();
    }
    return 0;
}
