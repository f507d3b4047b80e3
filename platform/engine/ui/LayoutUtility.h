#pragma once
// The sizes layout sees for a rect: what the live layout elements on its
// object report, the highest priority with an opinion winning. Minimum and
// flexible default to 0; preferred is never below minimum.

#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
    // True when a live ILayoutIgnorer on the rect's object says so.
    static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine
