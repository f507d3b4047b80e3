#pragma once
// One change of the input devices: a key or mouse button going down or up,
// the mouse moving or scrolling, a finger touching, moving or lifting, or a
// new accelerometer reading. Back ends turn their source (a window's event
// queue, a script file) into these; the input system applies them at the
// start of a frame.

#include <cstdint>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class InputEventType { Key, MouseMove, Scroll, Touch, Acceleration };

enum class TouchAction { Down, Move, Up, Cancel };

struct InputEvent {
    InputEventType type = InputEventType::Key;
    // Key: the key or mouse button (Mouse0..Mouse6) and its new state.
    KeyCode key = KeyCode::None;
    bool down = false;
    // MouseMove and Touch: screen pixels, origin at the bottom left.
    Vector2 position;
    // Scroll: wheel movement in notches.
    Vector2 scroll;
    // Touch.
    int fingerId = 0;
    TouchAction action = TouchAction::Down;
    // Acceleration: in g along the device's axes (x right, y up, z out of
    // the screen towards the player is negative when lying face up).
    Vector3 acceleration;

    static InputEvent KeyEvent(KeyCode key, bool down) {
        InputEvent e;
        e.type = InputEventType::Key;
        e.key = key;
        e.down = down;
        return e;
    }
    static InputEvent MouseMoveEvent(Vector2 position) {
        InputEvent e;
        e.type = InputEventType::MouseMove;
        e.position = position;
        return e;
    }
    static InputEvent ScrollEvent(Vector2 scroll) {
        InputEvent e;
        e.type = InputEventType::Scroll;
        e.scroll = scroll;
        return e;
    }
    static InputEvent TouchEvent(int fingerId, TouchAction action, Vector2 position) {
        InputEvent e;
        e.type = InputEventType::Touch;
        e.fingerId = fingerId;
        e.action = action;
        e.position = position;
        return e;
    }
    static InputEvent AccelerationEvent(Vector3 acceleration) {
        InputEvent e;
        e.type = InputEventType::Acceleration;
        e.acceleration = acceleration;
        return e;
    }
};

}  // namespace engine
