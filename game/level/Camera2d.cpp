/*
 * Update places the rig, eases the camera toward the preset at `nowIndex`, and then picks the
 * index by speed, so a new choice shows one frame later. Zones and the shake write the same index,
 * and the flags isInTriiger and autoChange keep the speed choice from overwriting theirs.
 */
#include "game/level/Camera2d.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/level/LevelNames.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"
#include "tween/TransformShortcuts.h"

namespace {
constexpr float kSlow = 2.0f;
constexpr float kFast = 30.0f;
constexpr int kShakePreset = 3;
}  // namespace

void Camera2d::Start() {
    notify::NotificationCenter::DefaultCenter().AddObserver(this, notify::names::ShakeCamera);
}

void Camera2d::Update() {
    engine::Transform* followed = target.Get();
    if (followed) transform()->SetPosition(followed->position());
    const float dt = engine::Time::deltaTime();
    engine::Transform* cam = ccamera.Get();
    engine::Transform* preset =
        nowIndex >= 0 && nowIndex < static_cast<int>(cams.size()) ? cams[nowIndex].Get() : nullptr;
    // An index outside `cams` or an empty slot leaves the camera where it is.
    if (cam && preset) {
        // At the default rate a 0.02 s frame covers a fifth of the remaining way; the clamp keeps
        // a long frame from overshooting the preset.
        cam->SetLocalPosition(engine::Vector3::Lerp(cam->localPosition(), preset->localPosition(),
                                                    engine::Mathf::Clamp01(changeSpeed * dt)));
        cam->SetRotation(engine::Quaternion::Lerp(cam->localRotation(), preset->localRotation(),
                                                  engine::Mathf::Clamp01(angleSpeed * dt)));
    }
    if (isInTriiger || !autoChange || !followed) return;
    engine::Rigidbody* body = followed->GetComponent<engine::Rigidbody>();
    if (!body) body = followed->GetComponentInChildren<engine::Rigidbody>();
    if (!body) return;
    const float s = body->velocity().magnitude();
    // The later test wins: at speed 35 the index becomes 1 and then 2.
    if (s <= kSlow) nowIndex = 0;
    if (s > kSlow) nowIndex = 1;
    if (s > kFast) nowIndex = 2;
}

void Camera2d::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(level_names::CamTag)) return;
    // A tagged zone without this component changes nothing.
    if (auto* info = other->GetComponent<CameraTriggerInfo>()) {
        isInTriiger = true;
        nowIndex = info->index;
    }
}

void Camera2d::OnTriggerExit(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag(level_names::CamTag)) isInTriiger = false;
}

void Camera2d::ShakeCamera(notify::Notification*) {
    if (engine::Transform* cam = ccamera.Get()) {
        // The shake goes to a child because Update rewrites the local position of `ccamera` every
        // frame.
        if (engine::Transform* shaken = cam->Find(level_names::ShakenCamera)) {
            tween::ShakeSettings s;
            s.duration = 2.0f;
            s.strength = engine::Vector3(1, 1, 1);
            s.vibrato = 20;
            s.randomness = 90.0f;
            tween::ShakePosition(shaken, s);
        }
    }
    changeSpeed = 10.0f;
    angleSpeed = 1000.0f;
    nowIndex = kShakePreset;
    // Nothing in this class turns autoChange on again, so the speed no longer picks the preset
    // after a shake.
    autoChange = false;
}
