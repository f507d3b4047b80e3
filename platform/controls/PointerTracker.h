#pragma once
// Follows the one pointer that pressed inside a control's screen rect: a
// finger, or the mouse while no finger touches the screen. Each control
// owns one and updates it once per frame from the engine's input, so
// several controls can be held by several fingers at once.

#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace controls {

class PointerTracker {
public:
    enum class Change { None, Pressed, Moved, Released };
    struct Update {
        Change change = Change::None;
        engine::Vector2 position;
        // Movement since the previous frame; 0 on the press.
        engine::Vector2 delta;
    };

    // Reads this frame's touches (or mouse) against `rect`. A press needs
    // the pointer to go down inside the rect; once held, the pointer may
    // move anywhere until it lifts.
    Update Poll(const engine::RectTransform* rect);
    bool pressed() const { return pressed_; }
    // Forgets the held pointer (a control being disabled).
    void Reset() { pressed_ = false; }

private:
    static constexpr int kMouse = -1;
    bool pressed_ = false;
    int pointerId_ = kMouse;
    engine::Vector2 last_;
};

}  // namespace controls
