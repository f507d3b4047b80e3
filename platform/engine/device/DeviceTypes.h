#pragma once
// The enumerations that describe the device: platform, system language,
// network reachability, screen and physical orientation. Their value names
// are part of the game's contract (sent to servers, written to logs), so
// each has a ToString giving exactly the enumerator's name and a TryParse
// for settings files.

#include <string_view>

namespace engine {

enum class RuntimePlatform {
    OSXEditor,
    OSXPlayer,
    WindowsPlayer,
    WindowsEditor,
    IPhonePlayer,
    Android,
    LinuxPlayer,
    LinuxEditor,
    WebGLPlayer,
};

// Values are fixed: servers and saved data carry them as numbers.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// How the device is physically held; 1 to 4 match ScreenOrientation.
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

const char* ToString(RuntimePlatform value);
const char* ToString(SystemLanguage value);
const char* ToString(NetworkReachability value);
const char* ToString(ScreenOrientation value);
const char* ToString(DeviceOrientation value);

// Exact enumerator names; false (out untouched) for anything else.
bool TryParse(std::string_view name, RuntimePlatform* out);
bool TryParse(std::string_view name, SystemLanguage* out);
bool TryParse(std::string_view name, NetworkReachability* out);
bool TryParse(std::string_view name, ScreenOrientation* out);
bool TryParse(std::string_view name, DeviceOrientation* out);

}  // namespace engine
