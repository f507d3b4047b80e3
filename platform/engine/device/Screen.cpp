/*
 * Keeps the screen values of the current world in one ScreenState and applies the rotation rules
 * to them. Getters read through Read, while setters go through State and store nothing when no
 * world is current. A change of device pose or of an autorotation permission ends in FollowDevice,
 * which decides whether the pose may be shown and passes it to Show. Show is where `shown`
 * changes, and it swaps width and height to match. `requested` is kept apart from `shown` because
 * AutoRotation is a mode, not a pose.
 */
#include "engine/device/Screen.h"

#include <string>
#include <utility>

#include "engine/core/WorldService.h"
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

// Can be null, which is why each writer below tests it before storing.
ScreenState* State() {
    return CurrentService<ScreenState>("Screen");
}

// Reads answer from the defaults when no world is current.
const ScreenState& Read() {
    return CurrentServiceOrDefaults<ScreenState>("Screen");
}

bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

// The default branch also covers Unknown and AutoRotation, so neither counts as a permitted pose.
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
    return Read().width;
}
int Screen::height() {
    return Read().height;
}

void Screen::SetResolution(int width, int height) {
    // Refused before any write, so width and height change as a pair or not at all.
    if (width < 1 || height < 1) {
        Debug::LogError("Screen resolution " + std::to_string(width) + "x" +
                        std::to_string(height) + " refused; keeping " +
                        std::to_string(Read().width) + "x" + std::to_string(Read().height));
        return;
    }
    if (ScreenState* s = State()) {
        s->width = width;
        s->height = height;
    }
}

float Screen::dpi() {
    return Read().dpi;
}
void Screen::SetDpi(float dpi) {
    // The test dpi > 0 is also false for NaN, so NaN, zero and negative values keep the old
    // density without a log line.
    if (ScreenState* s = State(); s && dpi > 0) s->dpi = dpi;
}

ScreenOrientation Screen::orientation() {
    return Read().shown;
}
ScreenOrientation Screen::requestedOrientation() {
    return Read().requested;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    ScreenState* s = State();
    if (!s || orientation == ScreenOrientation::Unknown) return;
    // Stored before FollowDevice runs, because that method returns at once unless `requested` is
    // already AutoRotation.
    s->requested = orientation;
    if (orientation == ScreenOrientation::AutoRotation)
        FollowDevice();
    else
        Show(orientation);
}

void Screen::Show(ScreenOrientation orientation) {
    ScreenState* s = State();
    if (!s) return;
    // Only `shown` falls back to Portrait; after SetOrientation, `requested` still reads
    // PortraitUpsideDown.
    if (orientation == ScreenOrientation::PortraitUpsideDown && !s->supportsUpsideDown)
        orientation = ScreenOrientation::Portrait;
    s->shown = orientation;
    // The panel does not change, only which side is up.
    bool wide = s->width > s->height;
    // Turning 1280 x 720 to Portrait finds wide true and landscape false, so the size becomes 720
    // x 1280. Turning from one landscape side to the other finds both true and keeps it. A square
    // has nothing to swap.
    if (wide != IsLandscape(orientation) && s->width != s->height) std::swap(s->width, s->height);
}

void Screen::FollowDevice() {
    const ScreenState& s = Read();
    // A fixed request locks the screen: turning the device or changing a permission is stored but
    // does not alter what is shown.
    if (s.requested != ScreenOrientation::AutoRotation) return;
    int device = static_cast<int>(s.device);
    // Face up, face down and undetermined keep whatever the screen shows.
    if (device < 1 || device > 4) return;
    // The cast relies on both enums giving the same poses the numbers 1 to 4; renumbering one
    // alone would turn the screen the wrong way.
    auto held = static_cast<ScreenOrientation>(device);
    if (!Permitted(s, held)) return;
    // Returning keeps the current picture. Passing the pose on would make Show turn to Portrait,
    // even where portrait is not permitted.
    if (held == ScreenOrientation::PortraitUpsideDown && !s.supportsUpsideDown) return;
    Show(held);
}

bool Screen::autorotateToPortrait() {
    return Read().portrait;
}
bool Screen::autorotateToPortraitUpsideDown() {
    return Read().portraitUpsideDown;
}
bool Screen::autorotateToLandscapeLeft() {
    return Read().landscapeLeft;
}
bool Screen::autorotateToLandscapeRight() {
    return Read().landscapeRight;
}
// As in the three setters below, FollowDevice runs after the store, so a newly permitted pose that
// the device already holds shows at once. Withdrawing the permission of the shown pose leaves the
// screen as it is.
void Screen::SetAutorotateToPortrait(bool allowed) {
    if (ScreenState* s = State()) s->portrait = allowed;
    FollowDevice();
}
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) {
    if (ScreenState* s = State()) s->portraitUpsideDown = allowed;
    FollowDevice();
}
void Screen::SetAutorotateToLandscapeLeft(bool allowed) {
    if (ScreenState* s = State()) s->landscapeLeft = allowed;
    FollowDevice();
}
void Screen::SetAutorotateToLandscapeRight(bool allowed) {
    if (ScreenState* s = State()) s->landscapeRight = allowed;
    FollowDevice();
}

int Screen::sleepTimeout() {
    return Read().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    if (ScreenState* s = State()) s->sleepTimeout = timeout;
}

DeviceOrientation Screen::deviceOrientation() {
    return Read().device;
}
void Screen::SetDeviceOrientation(DeviceOrientation orientation) {
    if (ScreenState* s = State()) s->device = orientation;
    FollowDevice();
}

bool Screen::supportsPortraitUpsideDown() {
    return Read().supportsUpsideDown;
}
// Taking support away while upside down turns to Portrait at once, without asking the permissions.
// `requested` stays as it was, and giving support back does not turn the screen by itself.
void Screen::SetSupportsPortraitUpsideDown(bool supported) {
    if (ScreenState* s = State()) s->supportsUpsideDown = supported;
    if (!supported && Read().shown == ScreenOrientation::PortraitUpsideDown)
        Show(ScreenOrientation::Portrait);
}

}  // namespace engine
