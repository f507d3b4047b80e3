#pragma once
// The sizes layout sees for a rect: what the live layout elements on its
// object report, the highest priority with an opinion winning. Minimum and
// flexible default to 0; preferred is never below minimum.

#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Behaviour;
class GameObject;
class RectTransform;

// The component at `index` of `go` when it is a behaviour that is active
// and enabled; null otherwise (transforms are skipped without a cast).
Behaviour* LiveBehaviourAt(const GameObject* go, int index);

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
    // Minimum, preferred and flexible along `axis` in one pass over the
    // object's components (what layout groups ask for every child).
    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    static Sizes GetSizes(const RectTransform* rect, int axis);
    // True when a live ILayoutIgnorer on the rect's object says so.
    static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine
