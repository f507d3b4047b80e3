/*
 * Hands a per-layer distance table to the camera on the same object at Start, and can fill the
 * table from that camera's far clip plane. The table is fitted to 32 entries before each use,
 * which keeps the copy loop in bounds.
 */
#include "game/camera/CameraCullByDistanceWithLayer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"

float CameraCullByDistanceWithLayer::FarClip() const {
    const engine::Camera* cam = GetComponent<engine::Camera>();
    // Without a camera the result is 0, so DefaultData then zeroes the whole table.
    return cam ? cam->farClipPlane : 0.0f;
}

void CameraCullByDistanceWithLayer::FitTables() {
    if (layerName.size() != kLayers || cullDistance.size() != kLayers) {
        engine::Debug::LogWarning("CameraCullByDistanceWithLayer: " + name() + " has " +
                                  std::to_string(cullDistance.size()) + " cull distances and " +
                                  std::to_string(layerName.size()) +
                                  " layer names; both are fitted to 32.");
        // Keeps the leading entries: 40 are cut to 32, and 10 gain 22 blank ones.
        layerName.resize(kLayers);
        cullDistance.resize(kLayers, 0.0f);
    }
}

void CameraCullByDistanceWithLayer::DefaultData() {
    FitTables();
    const float far = FarClip();
    for (float& d : cullDistance) d = far;
}

void CameraCullByDistanceWithLayer::FreashData() {
    FitTables();
    const float far = FarClip();
    for (float& d : cullDistance)
        if (d <= 0.0f) d = far;
}

void CameraCullByDistanceWithLayer::Start() {
    FitTables();
    if (engine::Camera* cam = GetComponent<engine::Camera>())
        for (size_t i = 0; i < kLayers; ++i) cam->layerCullDistances[i] = cullDistance[i];
}
