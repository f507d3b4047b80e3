#pragma once
// Stands in for the calls the game makes into the phone's own system: the
// location helper that names the country the device is in, and the package
// manager that tells whether another app is installed. The answers come from
// the device settings. Like the real bridge, it exists on Android only: on
// any other platform, or with the helper missing, a call throws
// PlatformBridgeError, which callers turn into their own fallback.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PlatformBridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PlatformBridge {
public:
    // The location helper's answer: a country code ("US" by default), which
    // may be empty.
    static std::string GetLocationZoneName();
    // True when the package is installed and can be launched.
    static bool HasLaunchIntentForPackage(std::string_view packageName);

    static void SetLocationZone(std::string zone);
    // False makes the location helper missing from the build.
    static void SetLocationHelperAvailable(bool available);
    static void SetInstalledPackages(std::vector<std::string> packages);
    static void AddInstalledPackage(std::string packageName);
    static void RemoveInstalledPackage(std::string_view packageName);
    static const std::vector<std::string>& InstalledPackages();
};

}  // namespace engine
