#pragma once
// Where a graphic may show: a scroll view shows its content only inside
// its viewport, so a graphic below a viewport is cut to that viewport's
// screen rect (the intersection, when views nest). Drawing and raycasts
// both ask here, so what cannot be seen cannot be hit.

#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Graphic;

class UiClip {
public:
    // Screen pixels, origin at the bottom left; none when nothing clips.
    static std::optional<Rect> ScreenClipRect(const Graphic& graphic);
    static bool Shows(const Graphic& graphic, const Vector2& screenPoint);
};

}  // namespace engine
