/*
 * Works out the screen area left to a graphic by walking up its ancestors and intersecting the
 * viewports of the enabled scroll views that hold it. World corners serve directly as screen
 * coordinates.
 */
#include "engine/ui/UiClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

Rect ScreenRect(const RectTransform& rt) {
    const auto corners = rt.GetWorldCorners();
    // Grows a box from the first corner over the rest, so a rotated rect yields its upright
    // bounding box, not its exact outline.
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace

std::optional<Rect> UiClip::ScreenClipRect(const Graphic& graphic) {
    const Transform* self = graphic.transform();
    std::optional<Rect> clip;
    // Starts at the parent, so a scroll view on the graphic's own object does not clip it.
    for (const Transform* t = self ? self->parent() : nullptr; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        const ScrollRect* view = go ? go->GetComponent<ScrollRect>() : nullptr;
        if (!view || !view->isActiveAndEnabled()) continue;
        // A view without a viewport clips to its own rect. Graphics under the view but outside its
        // viewport, such as a scrollbar beside it, are not cut.
        const RectTransform* port = view->viewport();
        if (!port) port = dynamic_cast<const RectTransform*>(t);
        // The viewport's own picture is the frame, not content.
        if (!port || port == self || !self->IsChildOf(port)) continue;
        const Rect r = ScreenRect(*port);
        if (!clip) {
            clip = r;
        } else {
            // The upper edges are held at or above the lower ones, so rects that do not meet give
            // an empty rect, not an inverted one: x 0..100 with 150..200 gives 150..150.
            clip = Rect::MinMaxRect(std::max(clip->xMin(), r.xMin()), std::max(clip->yMin(), r.yMin()),
                                    std::max(std::max(clip->xMin(), r.xMin()),
                                             std::min(clip->xMax(), r.xMax())),
                                    std::max(std::max(clip->yMin(), r.yMin()),
                                             std::min(clip->yMax(), r.yMax())));
        }
    }
    return clip;
}

bool UiClip::Shows(const Graphic& graphic, const Vector2& screenPoint) {
    const auto clip = ScreenClipRect(graphic);
    return !clip || clip->Contains(screenPoint);
}

}  // namespace engine
