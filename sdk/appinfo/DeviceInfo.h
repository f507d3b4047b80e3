#pragma once
// What the SDK layer asks of the device: its system language and the
// location zone the phone's own helper names (Android only). Stateless:
// every call asks the platform again, and no failure reaches the caller.

#include <string>

#include "engine/device/DeviceTypes.h"

class DeviceInfo {
public:
    static engine::SystemLanguage GetLanguage();
    // The zone text the platform answers (possibly empty); empty, with one
    // log line, in the editor, on platforms without the helper and on any
    // failure of the call.
    static std::string GetLocationZoneName();
    static std::string GetUniqueIdentifier();
};
