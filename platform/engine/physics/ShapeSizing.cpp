/*
 * Turns sizes and scales into values a shape can be built from, dropping the sign and replacing
 * what is unusable; the extent functions also log a warning.
 */
#include "engine/physics/ShapeSizing.h"

#include <cmath>

#include "engine/log/Debug.h"

namespace engine::physics_detail {

float SafeExtent(float value, const std::string& owner, const char* what) {
    // Tested first because NaN compares false with everything and would slip past the minimum
    // check below.
    if (!std::isfinite(value)) {
        Debug::LogWarning("Physics: " + owner + " has a " + what +
                          " that is not a number; using the smallest size.");
        return kMinimumExtent;
    }
    float v = std::fabs(value);
    if (v < kMinimumExtent) {
        Debug::LogWarning("Physics: " + owner + " has a " + what +
                          " of zero size; clamped to the smallest size.");
        return kMinimumExtent;
    }
    return v;
}

// Logs one warning however many axes are bad: (-0.3, 0, NaN) gives (0.3, 0.0005, 0.0005).
Vector3 SafeExtents(const Vector3& value, const std::string& owner, const char* what) {
    bool bad = false;
    Vector3 out;
    for (int i = 0; i < 3; ++i) {
        float v = value[i];
        if (!std::isfinite(v) || std::fabs(v) < kMinimumExtent) {
            bad = true;
            v = kMinimumExtent;
        }
        out[i] = std::fabs(v);
    }
    if (bad) {
        Debug::LogWarning("Physics: " + owner + " has a " + what +
                          " of zero size or not a number; clamped to the smallest size.");
    }
    return out;
}

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Zero is passed through, so (-2, NaN, 0) gives (2, 1, 0); the minimum is enforced only by the
// extent functions.
Vector3 UsableScale(const Vector3& scale) {
    Vector3 out;
    for (int i = 0; i < 3; ++i) out[i] = std::isfinite(scale[i]) ? std::fabs(scale[i]) : 1.0f;
    return out;
}

}  // namespace engine::physics_detail
