/*
 * Answers the phone queries from a small state record held by the current world. Setters go
 * through State and do nothing when there is no world; queries go through Read, which then falls
 * back to defaults. The two game-facing queries first pass RequireAndroid, while the setters and
 * InstalledPackages work on any platform.
 */
#include "engine/device/PlatformBridge.h"

#include <algorithm>

#include "engine/core/WorldService.h"
#include "engine/device/Application.h"

namespace engine {
namespace {

struct BridgeState {
    std::string zone = "US";
    bool helperAvailable = true;
    std::vector<std::string> packages;
};

// May return null, so callers test the result before writing.
BridgeState* State() {
    return CurrentService<BridgeState>("PlatformBridge");
}

// Reads answer from the defaults when no world is current.
const BridgeState& Read() {
    return CurrentServiceOrDefaults<BridgeState>("PlatformBridge");
}

// Checked on each call, so a platform change takes effect at once.
void RequireAndroid() {
    if (Application::platform() != RuntimePlatform::Android) {
        throw PlatformBridgeError(std::string("no Android runtime on platform ") +
                                  ToString(Application::platform()));
    }
}

}  // namespace

std::string PlatformBridge::GetLocationZoneName() {
    RequireAndroid();
    // Comes after the platform check, so another platform is reported as such even when the helper
    // is missing too.
    if (!Read().helperAvailable) throw PlatformBridgeError("the location helper class is missing");
    return Read().zone;
}

bool PlatformBridge::HasLaunchIntentForPackage(std::string_view packageName) {
    RequireAndroid();
    const auto& packages = Read().packages;
    // An empty name is never installed, even if the list holds an empty entry.
    return !packageName.empty() &&
           std::find(packages.begin(), packages.end(), packageName) != packages.end();
}

void PlatformBridge::SetLocationZone(std::string zone) {
    if (BridgeState* s = State()) s->zone = std::move(zone);
}
void PlatformBridge::SetLocationHelperAvailable(bool available) {
    if (BridgeState* s = State()) s->helperAvailable = available;
}
void PlatformBridge::SetInstalledPackages(std::vector<std::string> packages) {
    if (BridgeState* s = State()) s->packages = std::move(packages);
}
void PlatformBridge::AddInstalledPackage(std::string packageName) {
    BridgeState* s = State();
    if (!s) return;
    auto& packages = s->packages;
    // Keeps a repeated add from making a second entry.
    if (std::find(packages.begin(), packages.end(), packageName) == packages.end())
        packages.push_back(std::move(packageName));
}
void PlatformBridge::RemoveInstalledPackage(std::string_view packageName) {
    BridgeState* s = State();
    if (!s) return;
    auto& packages = s->packages;
    // Drops every equal entry, since SetInstalledPackages may have stored duplicates; an unknown
    // name changes nothing.
    packages.erase(std::remove(packages.begin(), packages.end(), packageName), packages.end());
}
// Returns a reference to the stored list, so copy it before changing the packages while iterating.
const std::vector<std::string>& PlatformBridge::InstalledPackages() {
    return Read().packages;
}

}  // namespace engine
