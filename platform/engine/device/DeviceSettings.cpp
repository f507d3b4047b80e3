/*
 * Turns a JSON settings text into a DeviceSettings record and pushes that record into the running
 * engine. Load reads the file and hands its text to Parse, which starts from the defaults and lets
 * a FieldReader overwrite the fields that are present and valid. Problems are logged and never
 * stop the load, so the caller gets a usable record either way. Nothing reaches the engine until
 * Apply is called.
 */
#include "engine/device/DeviceSettings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/device/Application.h"
#include "engine/device/PlatformBridge.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/log/Debug.h"
#include "engine/text/JsonInput.h"
#include "engine/text/SmallFile.h"

namespace engine {
namespace {

// Far above any hand-written settings file; a bigger one is refused unread.
constexpr uintmax_t kMaxFileBytes = 1u << 16;

using nlohmann::json;

// Reads the fields of one settings object, reporting each bad one once.
class FieldReader {
public:
    // Both arguments are kept by reference, so the parsed document and the source name must
    // outlive the reader.
    FieldReader(const json& root, const std::string& source) : root_(root), source_(source) {}

    void Read(const char* name, std::string* out) {
        Take(
            name,
            [&](const json& v) {
                // The type is checked before get, which throws on a mismatch.
                if (!v.is_string()) return false;
                *out = v.get<std::string>();
                return true;
            },
            "a text");
    }
    void Read(const char* name, bool* out) {
        Take(
            name,
            [&](const json& v) {
                if (!v.is_boolean()) return false;
                *out = v.get<bool>();
                return true;
            },
            "true or false");
    }
    void ReadPositive(const char* name, int* out) {
        Take(
            name,
            [&](const json& v) {
                // Read as int64_t first, so a value too large for int is refused instead of being
                // cut down. 720.0 is refused as well, because JSON stores it as a floating-point
                // number.
                if (!v.is_number_integer() || v.get<int64_t>() < 1 || v.get<int64_t>() > 65535)
                    return false;
                *out = v.get<int>();
                return true;
            },
            "a whole number from 1 to 65535");
    }
    void ReadPositive(const char* name, float* out) {
        Take(
            name,
            [&](const json& v) {
                // Whole numbers are accepted here too, so 320 and 320.5 both pass; 0 and anything
                // above 100000 do not.
                if (!v.is_number() || !(v.get<double>() > 0) || v.get<double>() > 1e5) return false;
                *out = v.get<float>();
                return true;
            },
            "a positive number");
    }
    void Read(const char* name, std::vector<std::string>* out) {
        Take(
            name,
            [&](const json& v) {
                if (!v.is_array()) return false;
                // Collected aside and moved out only when the whole list is good. With ["a", 5]
                // the second item fails and the caller's list keeps its old content.
                std::vector<std::string> items;
                for (const json& item : v) {
                    if (!item.is_string()) return false;
                    items.push_back(item.get<std::string>());
                }
                *out = std::move(items);
                return true;
            },
            "a list of texts");
    }
    // The pointer type selects the TryParse overload, so one template serves the different
    // enumerations. Names match exactly: "Android" is accepted, "android" is reported.
    template <typename Enum>
    void ReadEnum(const char* name, Enum* out) {
        Take(
            name,
            [&](const json& v) { return v.is_string() && TryParse(v.get<std::string>(), out); },
            "the name of one of its values");
    }

    // Call this after the last read. Fields become known by being asked for, so an earlier call
    // would report valid ones as unknown.
    void ReportUnknownFields() const {
        for (auto it = root_.begin(); it != root_.end(); ++it) {
            if (!known_.count(it.key()))
                Debug::LogWarning("Device settings " + source_ + ": unknown field \"" + it.key() +
                                  "\" ignored");
        }
    }

private:
    // Shared path of the readers. The assign callback returns false for a bad value and must then
    // leave its target untouched, because the log line promises that the default is kept.
    template <typename Assign>
    void Take(const char* name, Assign assign, const char* expected) {
        // Recorded before the lookup, so a field with a bad value gets its own error and is not
        // listed as unknown as well.
        known_.insert(name);
        auto it = root_.find(name);
        // An absent field is normal and leaves the default without a log line.
        if (it == root_.end()) return;
        if (!assign(*it)) {
            Debug::LogError("Device settings " + source_ + ": field \"" + name + "\" must be " +
                            expected + ", got " + JsonInput::Excerpt(*it) + "; keeping the default");
        }
    }

    const json& root_;
    const std::string& source_;
    std::set<std::string> known_;
};

}  // namespace

DeviceSettings DeviceSettings::Load(const std::string& dataDir) {
    const std::filesystem::path path = std::filesystem::path(dataDir) / kFileName;
    SmallFileRead file = ReadSmallFile(path, kMaxFileBytes);
    // Tested before ok() so that a missing file stays silent, while other read failures are
    // logged.
    if (file.outcome == SmallFileRead::Outcome::Missing) return DeviceSettings{};
    if (!file.ok()) {
        Debug::LogError("Device settings " + path.string() + " is " + file.why +
                        "; using the defaults");
        return DeviceSettings{};
    }
    return Parse(file.text, path.string());
}

DeviceSettings DeviceSettings::Parse(std::string_view jsonText, const std::string& source) {
    DeviceSettings settings;
    std::string why;
    auto parsed = JsonInput::Parse(jsonText, &why);
    // Valid JSON with another top level, such as a list or a number, is refused here, since the
    // reader looks fields up by name.
    if (!parsed || !parsed->is_object()) {
        Debug::LogError("Device settings " + source +
                        (!parsed ? " are not valid JSON (" + why + ")" : " are not a JSON object") +
                        "; using the defaults");
        return settings;
    }
    // Each read below names its JSON key and the member it fills. A new setting needs a read here,
    // before ReportUnknownFields, and a matching call in Apply.
    FieldReader reader(*parsed, source);
    reader.ReadEnum("platform", &settings.platform);
    reader.ReadEnum("systemLanguage", &settings.systemLanguage);
    reader.ReadEnum("internetReachability", &settings.internetReachability);
    reader.Read("locationZone", &settings.locationZone);
    reader.Read("locationHelperAvailable", &settings.locationHelperAvailable);
    reader.Read("installedPackages", &settings.installedPackages);
    reader.Read("deviceUniqueIdentifier", &settings.deviceUniqueIdentifier);
    reader.Read("deviceModel", &settings.deviceModel);
    reader.Read("deviceName", &settings.deviceName);
    reader.Read("operatingSystem", &settings.operatingSystem);
    reader.Read("decimalSeparator", &settings.decimalSeparator);
    reader.ReadPositive("screenWidth", &settings.screenWidth);
    reader.ReadPositive("screenHeight", &settings.screenHeight);
    reader.ReadPositive("dpi", &settings.dpi);
    reader.ReadEnum("screenOrientation", &settings.screenOrientation);
    reader.Read("autorotateToPortrait", &settings.autorotateToPortrait);
    reader.Read("autorotateToPortraitUpsideDown", &settings.autorotateToPortraitUpsideDown);
    reader.Read("autorotateToLandscapeLeft", &settings.autorotateToLandscapeLeft);
    reader.Read("autorotateToLandscapeRight", &settings.autorotateToLandscapeRight);
    reader.ReadEnum("deviceOrientation", &settings.deviceOrientation);
    reader.Read("supportsPortraitUpsideDown", &settings.supportsPortraitUpsideDown);
    reader.ReportUnknownFields();
    return settings;
}

// Sends the fields on unconditionally, defaults included, so values set earlier through these
// setters are replaced. Call it with a world current: the PlatformBridge setters drop their values
// without one.
void DeviceSettings::Apply() const {
    Application::SetPlatform(platform);
    Application::SetSystemLanguage(systemLanguage);
    Application::SetInternetReachability(internetReachability);

    PlatformBridge::SetLocationZone(locationZone);
    PlatformBridge::SetLocationHelperAvailable(locationHelperAvailable);
    PlatformBridge::SetInstalledPackages(installedPackages);

    SystemInfo::SetDeviceUniqueIdentifier(deviceUniqueIdentifier);
    SystemInfo::SetDeviceModel(deviceModel);
    SystemInfo::SetDeviceName(deviceName);
    SystemInfo::SetOperatingSystem(operatingSystem);
    SystemInfo::SetDecimalSeparator(decimalSeparator);

    // Permissions and the held orientation first, so an AutoRotation request
    // settles on the right side at once.
    Screen::SetSupportsPortraitUpsideDown(supportsPortraitUpsideDown);
    Screen::SetAutorotateToPortrait(autorotateToPortrait);
    Screen::SetAutorotateToPortraitUpsideDown(autorotateToPortraitUpsideDown);
    Screen::SetAutorotateToLandscapeLeft(autorotateToLandscapeLeft);
    Screen::SetAutorotateToLandscapeRight(autorotateToLandscapeRight);
    Screen::SetDeviceOrientation(deviceOrientation);
    Screen::SetResolution(screenWidth, screenHeight);
    Screen::SetDpi(dpi);
    // Kept last, after the permissions, held orientation and resolution it depends on.
    Screen::SetOrientation(screenOrientation);
}

}  // namespace engine
