#pragma once
// The facts of the device the game runs on, gathered in one record so a
// player or a test can describe a phone in "device.json" in the data folder
// (keys spelled as the fields below, enumerations by name). Defaults give a
// landscape Android phone in English in the US. A field with a wrong value
// is reported and keeps its default; a file that is not JSON is reported
// and the defaults are used.

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DeviceTypes.h"

namespace engine {

struct DeviceSettings {
    static constexpr const char* kFileName = "device.json";

    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage systemLanguage = SystemLanguage::English;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // Country code the location helper answers (Android only).
    std::string locationZone = "US";
    // False: the build lacks the location helper; asking it fails.
    bool locationHelperAvailable = true;
    // Package names the package manager reports as installed.
    std::vector<std::string> installedPackages;
    // Empty: the identifier kept in the data folder.
    std::string deviceUniqueIdentifier;
    // Empty: the host's.
    std::string deviceModel;
    std::string deviceName;
    std::string operatingSystem;
    // The device's decimal separator in number texts.
    std::string decimalSeparator = ".";

    // Pixels, both at least 1; swapped as needed to match the orientation.
    int screenWidth = 1280;
    int screenHeight = 720;
    float dpi = 320;
    ScreenOrientation screenOrientation = ScreenOrientation::LandscapeLeft;
    bool autorotateToPortrait = false;
    bool autorotateToPortraitUpsideDown = false;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    DeviceOrientation deviceOrientation = DeviceOrientation::LandscapeLeft;
    bool supportsPortraitUpsideDown = true;

    // Reads dataDir/device.json; a missing file silently gives the defaults.
    static DeviceSettings Load(const std::string& dataDir);
    // `source` names the text in log lines.
    static DeviceSettings Parse(std::string_view jsonText, const std::string& source);

    // Hands every fact to Application, Screen, SystemInfo and PlatformBridge.
    void Apply() const;
};

}  // namespace engine
