/*
 * Converts the device enumerations to and from their names. Each one has a table whose index is
 * the enumerator's value, and the public overloads only choose the table. NameOf indexes it
 * directly and ParseName searches it, so both directions stay in step as long as the table order
 * matches the header.
 */
#include "engine/device/DeviceTypes.h"

#include <array>

namespace engine {
namespace {

// Names in value order; every enumeration here counts from 0 without gaps.
constexpr std::array kPlatformNames = {
    "OSXEditor", "OSXPlayer",   "WindowsPlayer", "WindowsEditor", "IPhonePlayer",
    "Android",   "LinuxPlayer", "LinuxEditor",   "WebGLPlayer",
};

// A new language needs its name at the position of its value: "English" stands at index 10, as
// SystemLanguage::English is 10.
constexpr std::array kLanguageNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};
// 43 names for values 0 to 42. This catches a missing or extra name, but not two names that
// changed places.
static_assert(kLanguageNames.size() == static_cast<size_t>(SystemLanguage::Unknown) + 1);

constexpr std::array kReachabilityNames = {
    "NotReachable",
    "ReachableViaCarrierDataNetwork",
    "ReachableViaLocalAreaNetwork",
};

constexpr std::array kScreenOrientationNames = {
    "Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight", "AutoRotation",
};

// Shares its first five names with the screen table, then differs: index 5 is "FaceUp" here and
// "AutoRotation" there, so the tables can't be swapped.
constexpr std::array kDeviceOrientationNames = {
    "Unknown",        "Portrait", "PortraitUpsideDown", "LandscapeLeft",
    "LandscapeRight", "FaceUp",   "FaceDown",
};

// A value outside the table gives an empty text, never null. A negative value becomes a huge
// size_t and fails the same single check.
template <typename Enum, size_t N>
const char* NameOf(Enum value, const std::array<const char*, N>& names) {
    auto index = static_cast<size_t>(value);
    return index < N ? names[index] : "";
}

// Compares whole texts, case included, and writes out only on a match. "Android" is found at index
// 5 and becomes RuntimePlatform::Android.
template <typename Enum, size_t N>
bool ParseName(std::string_view name, const std::array<const char*, N>& names, Enum* out) {
    for (size_t i = 0; i < N; ++i) {
        if (name == names[i]) {
            *out = static_cast<Enum>(i);
            return true;
        }
    }
    return false;
}

}  // namespace

// The pointer refers to a string literal, so it stays valid for the whole run and must not be
// freed.
const char* ToString(RuntimePlatform value) {
    return NameOf(value, kPlatformNames);
}
const char* ToString(SystemLanguage value) {
    return NameOf(value, kLanguageNames);
}
const char* ToString(NetworkReachability value) {
    return NameOf(value, kReachabilityNames);
}
const char* ToString(ScreenOrientation value) {
    return NameOf(value, kScreenOrientationNames);
}
const char* ToString(DeviceOrientation value) {
    return NameOf(value, kDeviceOrientationNames);
}

// The type of out picks the table, which matters for shared names: "Unknown" is 42 as a language
// but 0 as an orientation.
bool TryParse(std::string_view name, RuntimePlatform* out) {
    return ParseName(name, kPlatformNames, out);
}
bool TryParse(std::string_view name, SystemLanguage* out) {
    return ParseName(name, kLanguageNames, out);
}
bool TryParse(std::string_view name, NetworkReachability* out) {
    return ParseName(name, kReachabilityNames, out);
}
bool TryParse(std::string_view name, ScreenOrientation* out) {
    return ParseName(name, kScreenOrientationNames, out);
}
bool TryParse(std::string_view name, DeviceOrientation* out) {
    return ParseName(name, kDeviceOrientationNames, out);
}

}  // namespace engine
