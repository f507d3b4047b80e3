#pragma once
// Facts about the device hardware and system: its unique identifier, model,
// name and operating system. The identifier is stable across runs: unless a
// setting gives one, it is made once and kept in the data folder. The other
// facts default to the host's and can be set. Main thread only.

#include <string>

namespace engine {

class SystemInfo {
public:
    static constexpr const char* kIdentifierFileName = "device-id";

    // 32 lower-case hex digits unless set. Read from (or, the first time,
    // written to) "device-id" in Application::persistentDataPath(); when the
    // folder cannot be written the identifier lasts for this run only.
    static std::string deviceUniqueIdentifier();
    // Empty: back to the stored identifier.
    static void SetDeviceUniqueIdentifier(std::string identifier);
    static std::string deviceModel();
    static void SetDeviceModel(std::string model);
    static std::string deviceName();
    static void SetDeviceName(std::string name);
    static std::string operatingSystem();
    static void SetOperatingSystem(std::string system);
    // What the device writes between the 4 and the 5 of 4.5; "." unless set.
    static const std::string& decimalSeparator();
    static void SetDecimalSeparator(std::string separator);
};

}  // namespace engine
