#pragma once
// One finger on the screen as the game reads it in a frame: its id (stable
// from Began to Ended), where it is, how far it moved since the previous
// frame and in which phase of its life it is. Positions are screen pixels
// with the origin at the bottom left.

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Where the finger first touched down.
    Vector2 rawPosition;
    Vector2 deltaPosition;
    // Unscaled seconds since this touch last changed.
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    float pressure = 1.0f;
};

}  // namespace engine
