#include "engine/device/Screen.h"

#include <string>
#include <utility>

#include "engine/log/Debug.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 320;
    ScreenOrientation shown = ScreenOrientation::LandscapeLeft;
    ScreenOrientation requested = ScreenOrientation::LandscapeLeft;
    bool portrait = false;
    bool portraitUpsideDown = false;
    bool landscapeLeft = true;
    bool landscapeRight = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
    DeviceOrientation device = DeviceOrientation::LandscapeLeft;
    bool supportsUpsideDown = true;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

bool Permitted(const ScreenState& s, ScreenOrientation o) {
    switch (o) {
        case ScreenOrientation::Portrait:
            return s.portrait;
        case ScreenOrientation::PortraitUpsideDown:
            return s.portraitUpsideDown;
        case ScreenOrientation::LandscapeLeft:
            return s.landscapeLeft;
        case ScreenOrientation::LandscapeRight:
            return s.landscapeRight;
        default:
            return false;
    }
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        Debug::LogError("Screen resolution " + std::to_string(width) + "x" +
                        std::to_string(height) + " refused; keeping " +
                        std::to_string(State().width) + "x" + std::to_string(State().height));
        return;
    }
    State().width = width;
    State().height = height;
}

float Screen::dpi() {
    return State().dpi;
}
void Screen::SetDpi(float dpi) {
    if (dpi > 0) State().dpi = dpi;
}

ScreenOrientation Screen::orientation() {
    return State().shown;
}
ScreenOrientation Screen::requestedOrientation() {
    return State().requested;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    ScreenState& s = State();
    if (orientation == ScreenOrientation::Unknown) return;
    s.requested = orientation;
    if (orientation == ScreenOrientation::AutoRotation)
        FollowDevice();
    else
        Show(orientation);
}

void Screen::Show(ScreenOrientation orientation) {
    ScreenState& s = State();
    if (orientation == ScreenOrientation::PortraitUpsideDown && !s.supportsUpsideDown)
        orientation = ScreenOrientation::Portrait;
    s.shown = orientation;
    // The panel does not change, only which side is up.
    bool wide = s.width > s.height;
    if (wide != IsLandscape(orientation) && s.width != s.height) std::swap(s.width, s.height);
}

void Screen::FollowDevice() {
    ScreenState& s = State();
    if (s.requested != ScreenOrientation::AutoRotation) return;
    int device = static_cast<int>(s.device);
    // Face up, face down and undetermined keep whatever the screen shows.
    if (device < 1 || device > 4) return;
    auto held = static_cast<ScreenOrientation>(device);
    if (!Permitted(s, held)) return;
    if (held == ScreenOrientation::PortraitUpsideDown && !s.supportsUpsideDown) return;
    Show(held);
}

bool Screen::autorotateToPortrait() {
    return State().portrait;
}
bool Screen::autorotateToPortraitUpsideDown() {
    return State().portraitUpsideDown;
}
bool Screen::autorotateToLandscapeLeft() {
    return State().landscapeLeft;
}
bool Screen::autorotateToLandscapeRight() {
    return State().landscapeRight;
}
void Screen::SetAutorotateToPortrait(bool allowed) {
    State().portrait = allowed;
    FollowDevice();
}
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) {
    State().portraitUpsideDown = allowed;
    FollowDevice();
}
void Screen::SetAutorotateToLandscapeLeft(bool allowed) {
    State().landscapeLeft = allowed;
    FollowDevice();
}
void Screen::SetAutorotateToLandscapeRight(bool allowed) {
    State().landscapeRight = allowed;
    FollowDevice();
}

int Screen::sleepTimeout() {
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}

DeviceOrientation Screen::deviceOrientation() {
    return State().device;
}
void Screen::SetDeviceOrientation(DeviceOrientation orientation) {
    State().device = orientation;
    FollowDevice();
}

bool Screen::supportsPortraitUpsideDown() {
    return State().supportsUpsideDown;
}
void Screen::SetSupportsPortraitUpsideDown(bool supported) {
    State().supportsUpsideDown = supported;
    if (!supported && State().shown == ScreenOrientation::PortraitUpsideDown)
        Show(ScreenOrientation::Portrait);
}

void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace engine
