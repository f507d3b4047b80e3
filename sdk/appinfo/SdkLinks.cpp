/*
 * Puts one check in front of the engine's opener, so callers can pass a setting straight from its
 * field without testing it first.
 */
#include "sdk/appinfo/SdkLinks.h"

#include "engine/device/Application.h"
#include "engine/log/Debug.h"

namespace SdkLinks {

bool Open(const std::string& what, const std::string& url) {
    if (url.empty()) {
        engine::Debug::LogError(what + " is not set; nothing opened");
        return false;
    }
    return engine::Application::OpenURL(url);
}

}  // namespace SdkLinks
