#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class F>
float GetProperty(const RectTransform* rect, F&& property, float fallback) {
    if (!rect || !rect->gameObject()) return fallback;
    const GameObject* go = rect->gameObject();
    float value = fallback;
    int bestPriority = std::numeric_limits<int>::min();
    for (int i = 0; i < go->componentCount(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->GetComponentAtIndex(i));
        if (!b || !b->isActiveAndEnabled()) continue;
        auto* e = dynamic_cast<ILayoutElement*>(b);
        if (!e) continue;
        const float v = property(*e);
        if (v < 0.0f) continue;
        const int priority = e->layoutPriority();
        if (priority > bestPriority) {
            value = v;
            bestPriority = priority;
        } else if (priority == bestPriority && v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetProperty(
                           rect, [](ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : GetProperty(
                           rect, [](ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float preferred =
        axis == 0 ? GetProperty(
                        rect, [](ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                  : GetProperty(
                        rect, [](ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetProperty(
                           rect, [](ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : GetProperty(
                           rect, [](ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    if (!rect || !rect->gameObject()) return true;
    const GameObject* go = rect->gameObject();
    for (int i = 0; i < go->componentCount(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->GetComponentAtIndex(i));
        if (!b || !b->isActiveAndEnabled()) continue;
        if (auto* ig = dynamic_cast<ILayoutIgnorer*>(b); ig && ig->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace engine
