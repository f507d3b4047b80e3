#pragma once
// The screen as the game sees it: size, density, orientation with its four
// auto-rotation permissions, and the sleep time-out. It also holds how the
// device is physically held, which drives auto-rotation. Values are set by
// the device settings, the app or tests; width and height follow the
// orientation (landscape is wider than high). Main thread only.

#include "engine/device/DeviceTypes.h"

namespace engine {

// Special values of Screen::sleepTimeout; any other value is seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    // Pixels. 1280 x 720 by default.
    static int width();
    static int height();
    // Sizes below 1 are refused with a log line.
    static void SetResolution(int width, int height);
    // Dots per inch; 320 by default.
    static float dpi();
    static void SetDpi(float dpi);

    // The orientation the screen shows now: never AutoRotation, which is
    // only ever requested.
    static ScreenOrientation orientation();
    // A fixed orientation turns the screen to it (PortraitUpsideDown reads
    // Portrait on a device that refuses it); AutoRotation follows the
    // device among the permitted orientations; Unknown is ignored.
    static void SetOrientation(ScreenOrientation orientation);
    static ScreenOrientation requestedOrientation();
    static bool autorotateToPortrait();
    static bool autorotateToPortraitUpsideDown();
    static bool autorotateToLandscapeLeft();
    static bool autorotateToLandscapeRight();
    static void SetAutorotateToPortrait(bool allowed);
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static void SetAutorotateToLandscapeRight(bool allowed);

    // SleepTimeout::SystemSetting by default.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    // How the device is held (as its motion sensor reports it).
    static DeviceOrientation deviceOrientation();
    static void SetDeviceOrientation(DeviceOrientation orientation);
    // Many phones never turn the screen upside down; true by default.
    static bool supportsPortraitUpsideDown();
    static void SetSupportsPortraitUpsideDown(bool supported);

private:
    static void FollowDevice();
    static void Show(ScreenOrientation orientation);
};

}  // namespace engine
