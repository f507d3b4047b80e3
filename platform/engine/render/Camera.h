#pragma once
// A view into the world: perspective (vertical field of view) or
// orthographic (half the view's height in world units), near and far clip
// planes, per-layer cull distances, a culling mask and the part of the
// screen (or target texture) it covers. It looks along its transform's
// forward (+z), y up. Points convert between world, viewport (0..1 from
// the bottom left, z = distance along the view) and screen pixels.

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/image/Texture2D.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    bool orthographic = false;
    float orthographicSize = 5.0f;
    // Degrees, vertical.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    // Layers drawn, one bit per layer; everything by default.
    int cullingMask = -1;
    // Per layer, the distance past which its objects are not drawn; 0
    // means the far plane.
    std::array<float, 32> layerCullDistances{};
    // Cull by distance from the camera instead of distance along the view.
    bool layerCullSpherical = false;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    // Normalised viewport rect on the screen or target.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    // Drawn into this texture instead of the screen when set.
    Ref<Texture2D> targetTexture;

    // The first enabled camera tagged "MainCamera", in the order cameras
    // were enabled; null when there is none.
    static Camera* main();
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    // Width over height of the covered pixels unless set.
    float aspect() const;
    void SetAspect(float value) { aspectOverride_ = value; }
    void ResetAspect() { aspectOverride_ = 0.0f; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point, along the view.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // True when `bounds` lies (at least partly) inside the view between the
    // clip planes, on a layer the mask draws, and within that layer's cull
    // distance.
    bool Sees(const Bounds& bounds, int layer) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A point in the camera's own frame (x right, y up, z forward).
    Vector3 ToLocal(const Vector3& world) const;
    Vector3 ToWorld(const Vector3& local) const;

    float aspectOverride_ = 0.0f;
};

}  // namespace engine
