// Animator controllers ("<name>.controller.json").

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/render/AnimatorController.h"
#include "support/FuzzWorld.h"

// Loads each input as an animator controller named "fuzzed" once the shared world is up; a
// rejected input still returns 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    engine::RuntimeAnimatorController::FromJson(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzzed");
    return 0;
}
