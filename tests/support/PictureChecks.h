#pragma once
// What the picture tests ask of a screenshot and of the scene model it
// was taken from: where an object lies on screen (bottom-left origin, as
// the engine counts), the colour at such a point, and whether a picture
// holds anything at all.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "support/PngFile.h"

namespace testing_support {

struct Rgb {
    int r, g, b;
};

// A UI object's screen rect.
inline engine::Rect ScreenRectOf(const engine::RectTransform& rt) {
    const auto c = rt.GetWorldCorners();
    return engine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

// World-space bounds through a camera, as a screen rect.
inline engine::Rect ProjectedRect(const engine::Bounds& b, const engine::Camera& cam) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < 8; ++i) {
        const engine::Vector3 corner =
            b.center + engine::Vector3(i & 1 ? b.extents.x : -b.extents.x,
                                       i & 2 ? b.extents.y : -b.extents.y,
                                       i & 4 ? b.extents.z : -b.extents.z);
        const engine::Vector3 s = cam.WorldToScreenPoint(corner);
        x0 = std::min(x0, s.x);
        x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y);
        y1 = std::max(y1, s.y);
    }
    return engine::Rect::MinMaxRect(x0, y0, x1, y1);
}

// The pixel under a screen point.
inline Rgb PixelAt(const Picture& p, float x, float y) {
    const int px = std::clamp(static_cast<int>(x), 0, p.width - 1);
    const int py = std::clamp(p.height - 1 - static_cast<int>(y), 0, p.height - 1);
    const uint8_t* c = p.At(px, py);
    return {c[0], c[1], c[2]};
}

// Screen coordinates of a picture's pixel centre.
inline float ScreenX(int px) { return static_cast<float>(px) + 0.5f; }
inline float ScreenY(const Picture& p, int py) { return static_cast<float>(p.height - 1 - py) + 0.5f; }

inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline ::testing::AssertionResult Is(Rgb got, Rgb want, const char* what, int tolerance = 3) {
    if (Near(got, want, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": got " << got.r << "," << got.g << ","
                                         << got.b << " want " << want.r << "," << want.g << ","
                                         << want.b;
}

// Distinct colours over a sparse sample: a blank or one-colour picture
// has one or two.
inline size_t SampledColours(const Picture& p) {
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 2 < p.rgba.size(); i += 4 * 97)
        colours.insert(static_cast<uint32_t>(p.rgba[i] << 16 | p.rgba[i + 1] << 8 | p.rgba[i + 2]));
    return colours.size();
}

}  // namespace testing_support
