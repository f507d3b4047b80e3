/*
 * Moves a chase camera and switches its settings between named sets. One of the three frame hooks,
 * picked by updateType, runs UpdateCamera, which places the anchor, then the camera, then tests
 * for walls. Switching copies a set from cameraList into the live fields, either at once or
 * through sfdsave when a fade calls back.
 */
#include "game/camera/SmoothFollow.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "notify/NotificationNames.h"
#include "ui/tween/FadeEffect.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr const char* kNoSuchCamera = "没有这个名字的摄像头.";
constexpr const char* kAnchorName = "AnchorPoint";
}  // namespace

// The result points into cameraList, so it is valid only until that list is changed.
const SmoothFollowData* SmoothFollow::ReturnCamera(const std::string& name) const {
    for (const SmoothFollowData& d : cameraList)
        if (d.name == name) return &d;
    return nullptr;
}

// Changes the stored sets only. The live fields keep their old values until the set is applied
// again.
void SmoothFollow::FreashCameraData(const std::string& name, const SmoothFollowData& newData) {
    for (SmoothFollowData& d : cameraList)
        if (d.name == name) d = newData;
}

void SmoothFollow::Apply(const SmoothFollowData& d) {
    cameraName = d.name;
    distance = d.distance;
    height = d.height;
    heightDamping = d.heightDamping;
    rotationDamping = d.rotationDamping;
    distanceScale = d.distanceScale;
    angleOffset = d.angleOffset;
    positionOffset = d.positionOffset;
    rotationOffset = d.rotationOffset;
    isDetectWall = d.isDetectWall;
    cullLayer = d.cullLayer;
    // The wall correction was measured with the previous set's offsets, so it starts again from
    // zero.
    crossWallOffset = Vector3::zero;
}

void SmoothFollow::ChangeCameraByName(const std::string& name) {
    const SmoothFollowData* d = ReturnCamera(name);
    if (!d) {
        engine::Debug::Log(kNoSuchCamera);
        return;
    }
    Apply(SmoothFollowData(*d));
}

void SmoothFollow::ChangeCameraByNameWithFade(const std::string& name, float ftime, float keeptime) {
    const SmoothFollowData* d = ReturnCamera(name);
    // Keeps a copy, so later edits to cameraList don't affect the pending change. An unknown name
    // clears any earlier pending set; the fade still runs and FadeChange then logs.
    sfdsave = d ? std::optional<SmoothFollowData>(*d) : std::nullopt;
    FadeEffect::DoFade(ftime, gameObject(), notify::methods::FadeChange, keeptime);
}

void SmoothFollow::FadeChange() {
    if (!sfdsave) {
        engine::Debug::Log(kNoSuchCamera);
        return;
    }
    // sfdsave stays filled, so another call applies the same set again.
    Apply(*sfdsave);
}

void SmoothFollow::UpdateCamera(bool ignore) {
    const engine::Transform* t = target.Get();
    if (!t) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform* self = transform();
    if (engine::Transform* anchor = AnchorPoint.Get()) {
        const Quaternion wanted = Quaternion::Euler(rotationOffset);
        if (ignore) {
            anchor->SetLocalPosition(positionOffset);
            anchor->SetLocalRotation(wanted);
        } else {
            // The anchor covers a tenth of the gap per 0.01 s: a 0.02 s step gives k = 0.2, and
            // steps of 0.1 s or more snap.
            const float k = Mathf::Clamp01(dt * 10.0f);
            anchor->SetLocalPosition(
                Vector3::Lerp(anchor->localPosition(), positionOffset + crossWallOffset, k));
            anchor->SetLocalRotation(Quaternion::Lerp(anchor->localRotation(), wanted, k));
        }
    } else {
        // This call only looks the child up; the anchor is first positioned on the next call.
        AnchorPoint = self->Find(kAnchorName);
    }
    const float wantedYaw = t->eulerAngles().y + angleOffset;
    const float wantedHeight = t->position().y + height * distanceScale;
    float yaw = wantedYaw;
    float y = wantedHeight;
    // A damping of 0, the default, keeps the current yaw and height. With damping 3 and a 0.02 s
    // step, 6% of the gap is closed.
    if (!ignore) {
        yaw = Mathf::LerpAngle(self->eulerAngles().y, wantedYaw, rotationDamping * dt);
        y = Mathf::Lerp(self->position().y, wantedHeight, heightDamping * dt);
    }
    Vector3 p = t->position() - Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward * (distance * distanceScale);
    // Height is eased separately, so it replaces the y taken from the target.
    p.y = y;
    self->SetPosition(p);
    // Turning comes after the move, and the resulting yaw is where the next call's easing starts.
    self->LookAt(t);
    // Needs the new position and rotation. Subtracting positionOffset here cancels the addition in
    // the anchor step, so the next eased call aims the anchor at the hit point itself.
    if (isDetectWall) {
        engine::RaycastHit hit;
        if (engine::Physics::Linecast(t->position(), self->position() + positionOffset, hit, cullLayer))
            crossWallOffset = self->InverseTransformPoint(hit.point) - positionOffset;
        else
            crossWallOffset = Vector3::zero;
    }
}

void SmoothFollow::Update() {
    if (updateType == SmoothFollowUpdateType::Update) UpdateCamera(false);
}

void SmoothFollow::LateUpdate() {
    if (updateType == SmoothFollowUpdateType::LateUpdate) UpdateCamera(false);
}

void SmoothFollow::FixedUpdate() {
    if (updateType == SmoothFollowUpdateType::FixedUpdate) UpdateCamera(false);
}
