#pragma once
// Copies position and rotation from a source object to a follower every
// frame, per axis: an axis with a factor above 0 takes the source's value
// times that factor, others keep the follower's own value.

#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class TransformTrack : public engine::MonoBehaviour {
public:
    engine::Vector3 tempValue;
    engine::Ref<engine::GameObject> targetTrackPositionTransform;
    engine::Ref<engine::GameObject> currentPositionTransform;
    engine::Vector3 targetPositionValue;
    engine::Vector3 trackPositionFlag{1.0f, 1.0f, 1.0f};
    bool trackPositionUseLocalSpace = false;
    engine::Ref<engine::GameObject> targetTrackRotationTransform;
    engine::Ref<engine::GameObject> currentRotationTransform;
    engine::Vector3 targetRotaitionValue;
    engine::Vector3 trackRotationFlag{1.0f, 1.0f, 1.0f};
    bool trackRotationUseLocalSpace = false;

    void TrackInfo();
    static void TrackInfo(const std::vector<TransformTrack*>& items);
    // Both followers become this object, as adding the component in the
    // editor does.
    void Reset();

protected:
    void Update() override { TrackInfo(); }
};
