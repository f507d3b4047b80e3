/*
 * Works out the sizes layout uses for a rect by scanning the live components on its object.
 * Negative answers are skipped, then the highest priority wins and ties take the larger value.
 * GetProperty does this for one size and GetSizes for three at once; both follow the same rules,
 * so a change to one belongs in the other.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Behaviour* LiveBehaviourAt(const GameObject* go, int index) {
    Component* c = go->GetComponentAtIndex(index);
    // Checked through the traits first, so a transform never reaches the dynamic_cast.
    if (!c || c->traits().isTransform) return nullptr;
    auto* b = dynamic_cast<Behaviour*>(c);
    return (b && b->isActiveAndEnabled()) ? b : nullptr;
}

namespace {

template <class F>
float GetProperty(const RectTransform* rect, F&& property, float fallback) {
    if (!rect || !rect->gameObject()) return fallback;
    const GameObject* go = rect->gameObject();
    float value = fallback;
    // Starts at the lowest int so that elements with a negative priority can still win.
    int bestPriority = std::numeric_limits<int>::min();
    for (int i = 0; i < go->componentCount(); ++i) {
        auto* b = LiveBehaviourAt(go, i);
        if (!b) continue;
        auto* e = dynamic_cast<ILayoutElement*>(b);
        if (!e) continue;
        const float v = property(*e);
        // Skipped before the priority is read, so a high-priority element without an opinion does
        // not hide a lower one that has a value.
        if (v < 0.0f) continue;
        const int priority = e->layoutPriority();
        // A preferred width of 120 at priority 0 and 80 at priority 1 gives 80, in whichever order
        // the components come; at equal priority the result is 120.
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
    // A minimum of 50 with a preferred size of 30 gives 50, so a group never sees a preferred size
    // below the minimum.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetProperty(
                           rect, [](ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : GetProperty(
                           rect, [](ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform* rect, int axis) {
    Sizes out;
    if (!rect || !rect->gameObject()) return out;
    const GameObject* go = rect->gameObject();
    constexpr int kNone = std::numeric_limits<int>::min();
    // Each size keeps its own best priority, so the minimum may come from one element and the
    // flexible size from another on the same object.
    int best[3] = {kNone, kNone, kNone};
    float values[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < go->componentCount(); ++i) {
        auto* b = LiveBehaviourAt(go, i);
        if (!b) continue;
        auto* e = dynamic_cast<ILayoutElement*>(b);
        if (!e) continue;
        const int priority = e->layoutPriority();
        const float props[3] = {axis == 0 ? e->minWidth() : e->minHeight(),
                                axis == 0 ? e->preferredWidth() : e->preferredHeight(),
                                axis == 0 ? e->flexibleWidth() : e->flexibleHeight()};
        for (int k = 0; k < 3; ++k) {
            if (props[k] < 0.0f) continue;
            if (priority > best[k]) {
                values[k] = props[k];
                best[k] = priority;
            } else if (priority == best[k] && props[k] > values[k]) {
                values[k] = props[k];
            }
        }
    }
    out.min = values[0];
    // The same clamp as in GetPreferredSize, applied after the scan because the two winners may be
    // different elements.
    out.preferred = std::max(values[0], values[1]);
    out.flexible = values[2];
    return out;
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    // A missing rect or object counts as ignored, so callers that gather children leave it out.
    if (!rect || !rect->gameObject()) return true;
    const GameObject* go = rect->gameObject();
    for (int i = 0; i < go->componentCount(); ++i) {
        auto* b = LiveBehaviourAt(go, i);
        if (!b) continue;
        // One live ignorer that says yes is enough, whatever its priority; a disabled one has no
        // say.
        if (auto* ig = dynamic_cast<ILayoutIgnorer*>(b); ig && ig->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace engine
