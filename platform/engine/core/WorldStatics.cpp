#include "engine/core/WorldStatics.h"

#include "engine/log/Debug.h"

namespace engine {
namespace {

// Filled during static initialisation, before any world exists: constant
// initialised, so no registration can run before the table does.
constexpr int kMaxResets = 32;
constinit WorldStatics::Reset resets[kMaxResets] = {};
constinit int resetCount = 0;

}  // namespace

bool WorldStatics::Register(Reset reset) {
    if (!reset) return true;
    for (int i = 0; i < resetCount; ++i)
        if (resets[i] == reset) return true;
    if (resetCount == kMaxResets) {
        Debug::LogError("WorldStatics: too many libraries register class statics");
        return true;
    }
    resets[resetCount++] = reset;
    return true;
}

void WorldStatics::RunResets() {
    for (int i = 0; i < resetCount; ++i) resets[i]();
}

}  // namespace engine
