/*
 * Answers what the canvas groups above an object allow by walking from the object to the root on
 * each call. The three queries share ForEachGroup and differ in how they combine groups: the two
 * permission checks stop at the first refusal, while alpha multiplies through. A null object has
 * no groups and gets true or 1.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Visits the enabled groups from `go` upwards until `fn` returns false or a
// group ignores its parents.
template <class F>
void ForEachGroup(const GameObject* go, F&& fn) {
    for (const GameObject* at = go; at; at = at->parent()) {
        bool stop = false;
        for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!fn(*group)) return;
            // Only noted here, so the other groups on the same object still count before the walk
            // ends.
            if (group->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // Infinity becomes 0 as well, not 1.
    alpha_ = std::isfinite(alpha) ? Mathf::Clamp01(alpha) : 0.0f;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool allowed = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        if (!g.interactable()) allowed = false;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool allowed = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts()) allowed = false;
        return allowed;
    });
    return allowed;
}

float CanvasGroup::InheritedAlpha(const GameObject* go) {
    float alpha = 1.0f;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

}  // namespace engine
