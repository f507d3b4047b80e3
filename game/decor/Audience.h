#pragma once
// A spectator: a moment after it appears it takes one of its textures and
// one of its first five baked poses at random, once.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/image/Texture2D.h"
#include "engine/routine/MonoBehaviour.h"
#include "meshanim/MeshAnimator.h"

class Audience : public engine::MonoBehaviour {
public:
    engine::Ref<meshanim::MeshAnimator> animator;
    std::vector<engine::Ref<engine::Texture2D>> list;

    static constexpr int kPoses = 5;

    void Start() override;
    void ChangePose();
};
