#pragma once
// A screen orientation with its four auto-rotation permissions, and the
// configuration the game had at start (captured once, on first need), which
// every promotion window restores when it closes.

#include <string>

#include "engine/device/DeviceTypes.h"

namespace PromotSystem {

struct ScreenOrientationConfig {
    static constexpr const char* kTypeName = "ScreenOrientationConfig";
    std::string name;
    engine::ScreenOrientation orientation = engine::ScreenOrientation::AutoRotation;
    bool autorotateToLandscapeRight = false;
    bool autorotateToLandscapeLeft = false;
    bool autorotateToPortrait = false;
    bool autorotateToPortraitUpsideDown = false;

    static ScreenOrientationConfig InitOrientationConfig();
    static ScreenOrientationConfig GetOrientationConfig();
    static bool CheckIsAutoRotation(const ScreenOrientationConfig& config);
    static engine::ScreenOrientation ClampScreenDirectionType(engine::ScreenOrientation target);
    std::string ToString() const;

    static void ResetStatics();

private:
    int PermissionCount() const;
    // Defined after the class: a member of the class's own type needs it complete.
    static ScreenOrientationConfig initOrientationConfig;
};

inline ScreenOrientationConfig ScreenOrientationConfig::initOrientationConfig;

}  // namespace PromotSystem
