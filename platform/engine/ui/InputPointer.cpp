/*
 * Samples the input system into a fresh PointerState on each call, so nothing is kept between
 * reads.
 */
#include "engine/ui/InputPointer.h"

#include "engine/input/InputSystem.h"

namespace engine {

PointerState InputPointer::ReadPointer() {
    PointerState state;
    InputSystem* input = InputSystem::Get();
    // Without an input system the pointer reads as its default state.
    if (!input) return state;
    state.position = input->mousePosition();
    state.pressed[0] = input->GetKey(KeyCode::Mouse0);
    state.pressed[1] = input->GetKey(KeyCode::Mouse1);
    state.pressed[2] = input->GetKey(KeyCode::Mouse2);
    state.scrollDelta = input->mouseScrollDelta();
    return state;
}

}  // namespace engine
