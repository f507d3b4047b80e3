/*
 * TrackInfo handles position and rotation separately, each with its own follower, source, factors
 * and space choice, and skips a half when either of its references is unset. Update runs it for
 * this component, and the static overload runs it for a given list.
 */
#include "ui/util/TransformTrack.h"

using engine::Vector3;

namespace {

// With factor (1, 0, 0.5), source (4, 6, 8) and own (1, 2, 3) the result is (4, 2, 4). A negative
// factor counts like 0 and keeps the own value.
Vector3 Track(const Vector3& source, const Vector3& own, const Vector3& factor) {
    return Vector3(factor.x > 0.0f ? source.x * factor.x : own.x,
                   factor.y > 0.0f ? source.y * factor.y : own.y,
                   factor.z > 0.0f ? source.z * factor.z : own.z);
}

}  // namespace

void TransformTrack::TrackInfo() {
    if (currentPositionTransform && targetTrackPositionTransform) {
        engine::Transform* follower = currentPositionTransform->transform();
        const engine::Transform* source = targetTrackPositionTransform->transform();
        const bool local = trackPositionUseLocalSpace;
        const Vector3 s = local ? source->localPosition() : source->position();
        // tempValue is shared by both halves, so after a full run it holds the follower's rotation
        // from before the write, not its position.
        tempValue = local ? follower->localPosition() : follower->position();
        targetPositionValue = Track(s, tempValue, trackPositionFlag);
        if (local)
            follower->SetLocalPosition(targetPositionValue);
        else
            follower->SetPosition(targetPositionValue);
    }
    if (currentRotationTransform && targetTrackRotationTransform) {
        engine::Transform* follower = currentRotationTransform->transform();
        const engine::Transform* source = targetTrackRotationTransform->transform();
        const bool local = trackRotationUseLocalSpace;
        // Factors scale Euler degrees per axis, so a source angle of 90 with factor 0.5 gives 45.
        const Vector3 s = local ? source->localEulerAngles() : source->eulerAngles();
        tempValue = local ? follower->localEulerAngles() : follower->eulerAngles();
        targetRotaitionValue = Track(s, tempValue, trackRotationFlag);
        if (local)
            follower->SetLocalEulerAngles(targetRotaitionValue);
        else
            follower->SetEulerAngles(targetRotaitionValue);
    }
}

void TransformTrack::TrackInfo(const std::vector<TransformTrack*>& items) {
    for (TransformTrack* item : items) {
        // Null entries are skipped, so a list with empty slots can be passed.
        if (item) item->TrackInfo();
    }
}

// Only the followers are set; the sources stay as they were, and a half without a source does
// nothing.
void TransformTrack::Reset() {
    currentPositionTransform = gameObject();
    currentRotationTransform = gameObject();
}
