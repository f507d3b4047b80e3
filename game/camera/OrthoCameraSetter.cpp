/*
 * Fits an orthographic camera to a design resolution once, at Start, and publishes that size
 * through a static.
 */
#include "game/camera/OrthoCameraSetter.h"

#include "engine/core/GameObject.h"

void OrthoCameraSetter::Start() {
    if (!camera) camera = GetComponent<engine::Camera>();
    cachedTransform = transform();
    screenSize_ = engine::Vector2(static_cast<float>(targetWidth), static_cast<float>(targetHeight));
    if (engine::Camera* cam = camera.Get()) {
        cam->orthographic = true;
        cam->farClipPlane = 10000.0f;
        // Orthographic size is half the view height: 768 gives 384, centred at (512, 384).
        cam->orthographicSize = targetHeight * 0.5f;
    }
    transform()->SetPosition(engine::Vector3(targetWidth * 0.5f, targetHeight * 0.5f, -1500.0f));
}
