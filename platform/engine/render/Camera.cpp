/*
 * Converts points between world, viewport and screen space, tests boxes against the view and keeps
 * the camera on the render system's list while it is enabled. Conversions meet in viewport space:
 * world points pass through ToLocal and the projection, then through pixelRect to reach pixels,
 * and the way back runs the same steps in reverse. The view's width also follows from pixelRect
 * through aspect unless an override is set. Each call works from the current fields, so no cached
 * matrix needs refreshing.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// Half the view's height at distance 1: 60 degrees gives about 0.577, so at distance 10 the view
// reaches 5.77 up and down.
float TanHalfFov(float fieldOfView) {
    return std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

// Keeps a division finite for points on the camera's own plane.
float NonZero(float z) {
    constexpr float kTiny = 1e-6f;
    return std::fabs(z) < kTiny ? (z < 0.0f ? -kTiny : kTiny) : z;
}

}  // namespace

Camera* Camera::main() {
    RenderSystem* system = RenderSystem::Get();
    if (!system) return nullptr;
    for (Camera* camera : system->cameras()) {
        if (camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    RenderSystem* system = RenderSystem::Get();
    return system ? system->cameras() : std::vector<Camera*>{};
}

void Camera::OnEnable() {
    if (RenderSystem* system = RenderSystem::Get()) system->AddCamera(this);
}

void Camera::OnDisable() {
    if (RenderSystem* system = RenderSystem::Get()) system->RemoveCamera(this);
}

Rect Camera::pixelRect() const {
    const Texture2D* target = targetTexture.Get();
    const float w = static_cast<float>(target ? target->width() : Screen::width());
    const float h = static_cast<float>(target ? target->height() : Screen::height());
    // Edges are clamped rather than the size, so a rect hanging over the border keeps just its
    // overlap: x 0.5 with width 1 on an 800 pixel target covers 400 to 800.
    const float x0 = Mathf::Clamp01(rect.xMin()), x1 = Mathf::Clamp01(rect.xMax());
    const float y0 = Mathf::Clamp01(rect.yMin()), y1 = Mathf::Clamp01(rect.yMax());
    return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

int Camera::pixelWidth() const {
    return static_cast<int>(pixelRect().width);
}

int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height);
}

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// The position comes off before the rotation is undone; ToWorld applies the two in the opposite
// order. The transform's scale is not used.
Vector3 Camera::ToLocal(const Vector3& world) const {
    const Transform* t = transform();
    return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::ToWorld(const Vector3& local) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 p = ToLocal(world);
    if (orthographic) {
        return {p.x / (2.0f * orthographicSize * aspect()) + 0.5f,
                p.y / (2.0f * orthographicSize) + 0.5f, p.z};
    }
    // Only the divisor is guarded; the returned z is the true distance. Behind the camera it is
    // negative and x and y come out mirrored, so check z before using them. At 90 degrees and
    // aspect 1, local (5, 0, 10) gives x 0.75.
    const float t = TanHalfFov(fieldOfView);
    const float z = NonZero(p.z);
    return {0.5f + 0.5f * p.x / (z * t * aspect()), 0.5f + 0.5f * p.y / (z * t), p.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    if (orthographic) {
        return ToWorld({(v.x - 0.5f) * 2.0f * orthographicSize * aspect(),
                        (v.y - 0.5f) * 2.0f * orthographicSize, v.z});
    }
    // Width and height grow with v.z, so at z 0 every viewport point lands on the camera's
    // position.
    const float t = TanHalfFov(fieldOfView);
    return ToWorld({(v.x - 0.5f) * 2.0f * t * aspect() * v.z, (v.y - 0.5f) * 2.0f * t * v.z, v.z});
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Rect r = pixelRect();
    return {r.width > 0.0f ? (s.x - r.x) / r.width : 0.0f,
            r.height > 0.0f ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform()->forward());
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

bool Camera::Sees(const Bounds& bounds, int layer) const {
    // The range test comes first because the layer is both a shift count and an array index below.
    if (layer < 0 || layer > 31 || !(cullingMask & (1 << layer))) return false;
    float far = farClipPlane;
    if (layerCullDistances[static_cast<size_t>(layer)] > 0.0f) {
        far = Mathf::Min(far, layerCullDistances[static_cast<size_t>(layer)]);
    }
    // The box's corners in the camera's frame; a box whose corners all lie
    // beyond one side of the view volume is out of sight.
    Vector3 corners[8];
    const Vector3 e = bounds.extents;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the sign for x, y and z: i = 5 gives +x, -y, +z.
        corners[i] = ToLocal(bounds.center +
                             Vector3(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z));
    }
    // Corners split between two sides do not reject the box, so a large box near a corner of the
    // view may be kept though unseen.
    auto allOutside = [&](auto outside) {
        for (const Vector3& c : corners) {
            if (!outside(c)) return false;
        }
        return true;
    };
    if (allOutside([&](const Vector3& c) { return c.z < nearClipPlane; })) return false;
    if (allOutside([&](const Vector3& c) { return c.z > farClipPlane; })) return false;
    const float a = aspect();
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * a;
        if (allOutside([&](const Vector3& c) { return c.x > w; })) return false;
        if (allOutside([&](const Vector3& c) { return c.x < -w; })) return false;
        if (allOutside([&](const Vector3& c) { return c.y > h; })) return false;
        if (allOutside([&](const Vector3& c) { return c.y < -h; })) return false;
    } else {
        const float t = TanHalfFov(fieldOfView);
        // The side limits scale with depth; multiplying instead of dividing by z keeps the tests
        // valid for corners at or behind the camera.
        if (allOutside([&](const Vector3& c) { return c.x > c.z * t * a; })) return false;
        if (allOutside([&](const Vector3& c) { return c.x < -c.z * t * a; })) return false;
        if (allOutside([&](const Vector3& c) { return c.y > c.z * t; })) return false;
        if (allOutside([&](const Vector3& c) { return c.y < -c.z * t; })) return false;
    }
    // The layer's cull distance, to the nearest point of the box.
    float distance = 0.0f;
    // A small box at x 40, z 30 is 50 away by the spherical measure but 30 along the view, so a
    // cull distance of 45 drops it only in spherical mode.
    if (layerCullSpherical) {
        distance = Vector3::Distance(bounds.ClosestPoint(transform()->position()),
                                     transform()->position());
    } else {
        distance = corners[0].z;
        for (const Vector3& c : corners) distance = Mathf::Min(distance, c.z);
        // A box reaching behind the camera counts as distance 0.
        distance = Mathf::Max(0.0f, distance);
    }
    return distance <= far;
}

}  // namespace engine
