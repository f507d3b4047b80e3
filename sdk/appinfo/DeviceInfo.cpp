/*
 * Answers two questions by passing them on to the engine, language and unique identifier, and
 * guards a third, the location zone, with checks on where the game is running. Nothing is kept
 * between calls.
 */
#include "sdk/appinfo/DeviceInfo.h"

#include <exception>

#include "engine/device/Application.h"
#include "engine/device/PlatformBridge.h"
#include "engine/device/SystemInfo.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"

engine::SystemLanguage DeviceInfo::GetLanguage() { return engine::Application::systemLanguage(); }

std::string DeviceInfo::GetLocationZoneName() {
    const engine::RuntimePlatform platform = engine::Application::platform();
    const std::string unsupported =
        engine::text::Format("GetCountryZone. UnSupport platform:({0}), return empty", engine::ToString(platform));
    // Tested before the platform, so an editor run logs a plain line instead of an error, whatever
    // platform it reports.
    if (engine::Application::isEditor()) {
        engine::Debug::Log(unsupported);
        return {};
    }
    if (platform != engine::RuntimePlatform::Android) {
        engine::Debug::LogError(unsupported);
        return {};
    }
    // An exception derived from std::exception ends here as a log line, and control falls through
    // to the empty return.
    try {
        return engine::PlatformBridge::GetLocationZoneName();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("GetLocal Exption: ") + e.what());
    }
    return {};
}

std::string DeviceInfo::GetUniqueIdentifier() { return engine::SystemInfo::deviceUniqueIdentifier(); }
