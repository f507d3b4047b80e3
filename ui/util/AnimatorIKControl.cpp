/*
 * Hands marker poses to the animator during its IK pass, goals first and then hints. The weight
 * setters only edit the stored records, which the next pass reads, so they can be called at any
 * time between passes.
 */
#include "ui/util/AnimatorIKControl.h"

#include "engine/render/MeshRenderer.h"

void AnimatorIKControl::SetMarkerRenderers(bool enabled) {
    for (const IKConfigure& c : iKConfigures) {
        engine::Transform* marker = c.targetTransform.Get();
        // A record without a marker, or a marker without a mesh renderer, is skipped.
        if (!marker) continue;
        if (auto* renderer = marker->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(enabled);
    }
}

void AnimatorIKControl::SetIKControl(const IKConfigure& c) {
    engine::Animator* a = animator.Get();
    if (!a) return;
    engine::Transform* marker = c.targetTransform.Get();
    if (!c.ikActive || !marker) {
        // A goal without a marker is released rather than left where it was.
        a->SetIKPositionWeight(c.targetIk, 0);
        a->SetIKRotationWeight(c.targetIk, 0);
        return;
    }
    a->SetIKPositionWeight(c.targetIk, c.weight);
    a->SetIKRotationWeight(c.targetIk, c.weight);
    a->SetIKPosition(c.targetIk, marker->position());
    a->SetIKRotation(c.targetIk, marker->rotation());
}

void AnimatorIKControl::SetIKHintControl(const IKHintConfigure& c) {
    engine::Animator* a = animator.Get();
    if (!a) return;
    engine::Transform* marker = c.targetTransform.Get();
    if (!c.ikActive || !marker) {
        // Hints have a position weight but no rotation weight here, so one call releases them.
        a->SetIKHintPositionWeight(c.targetIkHint, 0);
        return;
    }
    a->SetIKHintPosition(c.targetIkHint, marker->position());
    a->SetIKHintPositionWeight(c.targetIkHint, c.weight);
}

void AnimatorIKControl::OnAnimatorIK(int) {
    if (!animator) return;
    // Records are applied in list order, so a later one for the same goal overrides an earlier
    // one. That includes an inactive record, which sets the weights back to 0.
    for (const IKConfigure& c : iKConfigures) SetIKControl(c);
    for (const IKHintConfigure& c : iKHintConfigures) SetIKHintControl(c);
}

void AnimatorIKControl::SetIkControlWeight(float targetHeigh) {
    // Inactive records take the weight too, but it has no effect until ikActive is set.
    for (IKConfigure& c : iKConfigures) c.weight = targetHeigh;
}

void AnimatorIKControl::SetTargetIkControlWeight(engine::AvatarIKGoal targetIk, float targetHeigh) {
    for (IKConfigure& c : iKConfigures)
        if (c.targetIk == targetIk) c.weight = targetHeigh;
}

void AnimatorIKControl::SetIkHintControlWeight(float targetHeigh) {
    for (IKHintConfigure& c : iKHintConfigures) c.weight = targetHeigh;
}

void AnimatorIKControl::SetTargetIkHintControlWeight(engine::AvatarIKHint targetIkHint,
                                                     float targetHeigh) {
    for (IKHintConfigure& c : iKHintConfigures)
        if (c.targetIkHint == targetIkHint) c.weight = targetHeigh;
}
