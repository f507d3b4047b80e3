#pragma once
// Group settings for a UI subtree: an alpha multiplied into every graphic
// below, and whether the subtree may be interacted with and hit by
// raycasts. Settings are inherited down the tree until a group that ignores
// its parents' groups.

#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    // 0..1; values outside are clamped.
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // What the enabled groups on `go` and above it say, up to and including
    // the first group that ignores its parents.
    static bool AllowsInteraction(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);
    static float InheritedAlpha(const GameObject* go);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
