/*
 * Reduces the engine's touch and mouse state to a press, any moves and a release. Poll has two
 * halves: with a pointer held it follows that pointer alone and ignores the rect, otherwise it
 * looks for a new press. The pressed flag, pointer id and last position carry over between calls,
 * so deltas are per frame only if it is called once per frame.
 */
#include "controls/PointerTracker.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"

namespace controls {

using engine::Input;
using engine::TouchPhase;

PointerTracker::Update PointerTracker::Poll(const engine::RectTransform* rect) {
    Update out;
    const std::vector<engine::Touch> touches = Input::touches();
    if (pressed_) {
        // Assumed lifted until the finger turns up in the list, so one that disappears without an
        // Ended phase still gives a release, at its last known position.
        bool lifted = true;
        engine::Vector2 position = last_;
        if (pointerId_ == kMouse) {
            position = Input::mousePosition();
            lifted = !Input::GetMouseButton(0);
        } else {
            for (const engine::Touch& t : touches) {
                if (t.fingerId != pointerId_) continue;
                position = t.position;
                lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            }
        }
        out.position = position;
        out.delta = position - last_;
        last_ = position;
        // A release wins over a move in the same frame; the movement is still in delta.
        if (lifted) {
            pressed_ = false;
            out.change = Change::Released;
        } else if (out.delta != engine::Vector2()) {
            out.change = Change::Moved;
        }
        return out;
    }
    // Without a rect nothing can be pressed, but a pointer already held has been followed above.
    if (!rect) return out;
    for (const engine::Touch& t : touches) {
        // Only a touch that began this frame counts, so a finger sliding in from outside does not
        // press.
        if (t.phase != TouchPhase::Began) continue;
        if (!engine::RectTransformUtility::RectangleContainsScreenPoint(rect, t.position)) continue;
        pressed_ = true;
        pointerId_ = t.fingerId;
        last_ = out.position = t.position;
        out.change = Change::Pressed;
        return out;
    }
    // The mouse stands in for a finger only while no finger touches, since
    // the engine moves the mouse with the first finger.
    if (touches.empty() && Input::GetMouseButtonDown(0)) {
        engine::Vector3 mouse = Input::mousePosition();
        engine::Vector2 point(mouse.x, mouse.y);
        if (engine::RectTransformUtility::RectangleContainsScreenPoint(rect, point)) {
            pressed_ = true;
            pointerId_ = kMouse;
            last_ = out.position = point;
            out.change = Change::Pressed;
        }
    }
    return out;
}

}  // namespace controls
