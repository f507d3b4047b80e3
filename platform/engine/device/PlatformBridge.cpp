#include "engine/device/PlatformBridge.h"

#include <algorithm>

#include "engine/device/Application.h"

namespace engine {
namespace {

struct BridgeState {
    std::string zone = "US";
    bool helperAvailable = true;
    std::vector<std::string> packages;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

void RequireAndroid() {
    if (Application::platform() != RuntimePlatform::Android) {
        throw PlatformBridgeError(std::string("no Android runtime on platform ") +
                                  ToString(Application::platform()));
    }
}

}  // namespace

std::string PlatformBridge::GetLocationZoneName() {
    RequireAndroid();
    if (!State().helperAvailable) throw PlatformBridgeError("the location helper class is missing");
    return State().zone;
}

bool PlatformBridge::HasLaunchIntentForPackage(std::string_view packageName) {
    RequireAndroid();
    const auto& packages = State().packages;
    return !packageName.empty() &&
           std::find(packages.begin(), packages.end(), packageName) != packages.end();
}

void PlatformBridge::SetLocationZone(std::string zone) {
    State().zone = std::move(zone);
}
void PlatformBridge::SetLocationHelperAvailable(bool available) {
    State().helperAvailable = available;
}
void PlatformBridge::SetInstalledPackages(std::vector<std::string> packages) {
    State().packages = std::move(packages);
}
void PlatformBridge::AddInstalledPackage(std::string packageName) {
    auto& packages = State().packages;
    if (std::find(packages.begin(), packages.end(), packageName) == packages.end())
        packages.push_back(std::move(packageName));
}
void PlatformBridge::RemoveInstalledPackage(std::string_view packageName) {
    auto& packages = State().packages;
    packages.erase(std::remove(packages.begin(), packages.end(), packageName), packages.end());
}
const std::vector<std::string>& PlatformBridge::InstalledPackages() {
    return State().packages;
}

void PlatformBridge::Reset() {
    State() = BridgeState{};
}

}  // namespace engine
