#pragma once
// What one pointer event carries: where the pointer is and was, which
// button, what it pressed and drags, and how many clicks in a row. The
// event system owns one per pointer and hands it to every handler it calls.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData {
public:
    // Screen pixels, origin at the bottom left.
    Vector2 position;
    // Movement since the previous event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    int pointerId = -1;
    // Clicks in a row on the same object, each within the click interval.
    int clickCount = 0;
    // Unscaled time of the last click.
    float clickTime = 0.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    // What the pointer is over now (the raycast's hit) and the handlers
    // the current press and drag went to.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    bool IsScrolling() const { return scrollDelta.x != 0.0f || scrollDelta.y != 0.0f; }

    // A handler sets this to keep the event from going further up.
    bool used = false;
    void Use() { used = true; }
};

}  // namespace engine
