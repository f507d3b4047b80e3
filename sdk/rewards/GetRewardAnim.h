#pragma once
// The floating reward text: each PlayAnim makes a copy of a text object
// that rises by moveOffset over most of animTime and fades out over the
// rest, on unscaled time, then destroys itself. Several copies animate
// independently; the source object is left as it was.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/MonoBehaviour.h"

class GetRewardAnim : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> targetText;
    float animTime = 2.0f;
    float moveOffset = 40.0f;

    void PlayAnim();
    void Anim2(engine::Transform* _targetText);
};
