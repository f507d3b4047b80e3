/*
 * Reads the screen's present orientation and its four auto-rotation permissions into a value, and
 * keeps the first such reading to hand out again. The stored reading counts as taken once its name
 * is filled in, so the first call of InitOrientationConfig has to come before the screen is
 * altered. Callers get copies, which they may change freely.
 */
#include "promotion/orientation/ScreenOrientationConfig.h"

#include "engine/device/Screen.h"
#include "engine/text/Format.h"
#include "promotion/orientation/PromotOrientationManager.h"

namespace PromotSystem {

void ScreenOrientationConfig::ResetStatics() { initOrientationConfig = ScreenOrientationConfig(); }

ScreenOrientationConfig ScreenOrientationConfig::InitOrientationConfig() {
    ScreenOrientationConfig& stored = initOrientationConfig;
    if (stored.name.empty()) {
        stored = GetOrientationConfig();
        stored.name = "Init Orientation Config";
    }
    return stored;
}

ScreenOrientationConfig ScreenOrientationConfig::GetOrientationConfig() {
    ScreenOrientationConfig config;
    config.orientation = PromotOrientationManager::screenOrientation();
    config.autorotateToLandscapeLeft = engine::Screen::autorotateToLandscapeLeft();
    config.autorotateToLandscapeRight = engine::Screen::autorotateToLandscapeRight();
    config.autorotateToPortrait = engine::Screen::autorotateToPortrait();
    config.autorotateToPortraitUpsideDown = engine::Screen::autorotateToPortraitUpsideDown();
    // With two or more permissions the momentary orientation is replaced by AutoRotation;
    // otherwise restoring this value would pin the screen to whichever side was up when it was
    // read. With both portrait permissions on, the count is 2 and the result is AutoRotation; with
    // one, the concrete orientation stays.
    if (config.PermissionCount() > 1) config.orientation = engine::ScreenOrientation::AutoRotation;
    return config;
}

int ScreenOrientationConfig::PermissionCount() const {
    return int(autorotateToLandscapeLeft) + int(autorotateToLandscapeRight) + int(autorotateToPortrait) +
           int(autorotateToPortraitUpsideDown);
}

bool ScreenOrientationConfig::CheckIsAutoRotation(const ScreenOrientationConfig& config) {
    return config.PermissionCount() > 1;
}

engine::ScreenOrientation ScreenOrientationConfig::ClampScreenDirectionType(engine::ScreenOrientation target) {
    using O = engine::ScreenOrientation;
    switch (target) {
        case O::PortraitUpsideDown: return O::Portrait;
        case O::LandscapeLeft:
        // Both landscape sides give LandscapeLeft, so a caller has one value to compare with.
        case O::LandscapeRight: return O::LandscapeLeft;
        default: return PromotOrientationManager::screenDirection();
    }
}

std::string ScreenOrientationConfig::ToString() const {
    return engine::text::Format("{5} Config {0}:{1},{2},{3},{4}", engine::ToString(orientation),
                                autorotateToLandscapeLeft, autorotateToLandscapeRight, autorotateToPortrait,
                                autorotateToPortraitUpsideDown, name);
}

}  // namespace PromotSystem
