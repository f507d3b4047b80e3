#pragma once
// Pins the hands and feet of a humanoid character, and the knees and elbows
// that guide them, to marker objects: in each IK pass of the animator every
// configured goal gets its marker's pose and weight, every hint its
// marker's position and weight. The markers' meshes are hidden at start.

#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/render/Animator.h"

struct IKConfigure {
    bool ikActive = false;
    engine::AvatarIKGoal targetIk = engine::AvatarIKGoal::LeftFoot;
    engine::Ref<engine::Transform> targetTransform;
    float weight = 1;
};

struct IKHintConfigure {
    bool ikActive = false;
    engine::AvatarIKHint targetIkHint = engine::AvatarIKHint::LeftKnee;
    engine::Ref<engine::Transform> targetTransform;
    float weight = 1;
};

class AnimatorIKControl : public engine::MonoBehaviour, public engine::IAnimatorIKHandler {
public:
    engine::Ref<engine::Animator> animator;
    // Several records may name the same goal or hint; later ones win.
    std::vector<IKConfigure> iKConfigures;
    std::vector<IKHintConfigure> iKHintConfigures;

    void DisableRender() { SetMarkerRenderers(false); }
    void EnableRender() { SetMarkerRenderers(true); }

    void SetIKControl(const IKConfigure& configure);
    void SetIKHintControl(const IKHintConfigure& configure);

    // Weights take effect in the next IK pass; the animator holds them to 0..1.
    void SetIkControlWeight(float targetHeigh);
    void SetTargetIkControlWeight(engine::AvatarIKGoal targetIk, float targetHeigh);
    void SetIkHintControlWeight(float targetHeigh);
    void SetTargetIkHintControlWeight(engine::AvatarIKHint targetIkHint, float targetHeigh);

    void Start() override { DisableRender(); }
    void OnAnimatorIK(int layerIndex) override;

private:
    void SetMarkerRenderers(bool enabled);
};
