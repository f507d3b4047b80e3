/*
 * Slides the main camera on enabling, and does nothing without one. Positions are local, so a
 * stored one fits only under the same camera parent.
 */
#include "game/garage/ShowCarCameraInfo.h"

#include "engine/render/Camera.h"
#include "tween/TransformShortcuts.h"

void ShowCarCameraInfo::OnEnable() {
    if (engine::Camera* camera = engine::Camera::main())
        tween::LocalMove(camera->transform(), targetPosition, kSlideSeconds);
}

void ShowCarCameraInfo::ReadTargetCamera() {
    if (engine::Camera* camera = engine::Camera::main())
        targetPosition = camera->transform()->localPosition();
}
