#pragma once
// The pointer as the input system sees it: the mouse position, mouse
// buttons 0..2 and the wheel (a first touch moves and presses the mouse
// too). Set as the UI's live pointer, it lets scripted input and a
// window's mouse and fingers drive the event system the same way.

#include "engine/ui/PointerInputSource.h"

namespace engine {

class InputPointer : public PointerInputSource {
public:
    PointerState ReadPointer() override;
};

}  // namespace engine
