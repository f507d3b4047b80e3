#pragma once
// Where the event system reads a live pointer from (a window's mouse or
// touch). The event system polls it once per frame and turns changes into
// the same down/move/up/scroll steps that scripted input makes.

#include "engine/math/Vector2.h"

namespace engine {

struct PointerState {
    // Screen pixels, origin at the bottom left.
    Vector2 position;
    // Left, right, middle.
    bool pressed[3] = {false, false, false};
    // Wheel movement since the last poll.
    Vector2 scrollDelta;
};

class PointerInputSource {
public:
    virtual ~PointerInputSource() = default;
    virtual PointerState ReadPointer() = 0;
};

}  // namespace engine
