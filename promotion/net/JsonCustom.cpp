/*
 * Turns loosely typed JSON text into bools, numbers, integer lists and resource types, falling
 * back to a default instead of failing. RegisterCustomImporter plugs these conversions into the
 * importer table that ToObject reads through, and ToObject calls it on first use. The numeric
 * conversions share one template that parses in the device's number format and then retries with
 * the separator swapped. Problems are reported through PromotDebug, not thrown.
 */
#include "promotion/net/JsonCustom.h"

#include <cmath>

#include "engine/device/SystemInfo.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Parse.h"

namespace PromotSystem {

namespace {

// The parsers answer only true or false, so log lines use this fixed text as the reason.
constexpr const char* kFormatError = "FormatException: Input string was not in a correct format.";

// Returns a view into the caller's text, so the result must not outlive it. Text of white space
// alone gives an empty view.
std::string_view TrimWhite(std::string_view s) {
    auto white = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && white(s.front())) s.remove_prefix(1);
    while (!s.empty() && white(s.back())) s.remove_suffix(1);
    return s;
}

template <class T>
const char* TypeName() {
    if constexpr (std::is_same_v<T, int>) return "Int32";
    if constexpr (std::is_same_v<T, float>) return "Single";
    return "Double";
}

template <class T>
bool ParseAs(std::string_view text, T& out) {
    if constexpr (std::is_same_v<T, int>) {
        return engine::text::TryParseInt(text, out);
    } else {
        double value = 0;
        if (!JsonCustom::DeviceParse(text, value)) return false;
        // A finite double beyond the float range, such as 1e39, is refused here, because casting
        // it could not give a usable float. Infinity and NaN skip this test.
        if constexpr (std::is_same_v<T, float>) {
            if (std::isfinite(value) && std::fabs(value) > 3.4028234663852886e38) return false;
        }
        out = static_cast<T>(value);
        return true;
    }
}

template <class T>
std::string ValueText(T value) {
    if constexpr (std::is_same_v<T, int>)
        return std::to_string(value);
    else
        return engine::text::ToString(value);
}

// Empty text gives 0 silently; other unreadable text gives 0 after an error line. On a device
// whose separator is a comma, "1.5" fails at first and is logged, then is retried as "1,5" and
// returns 1.5 with a warning.
template <class T>
T StringForceParse(std::string_view input) {
    if (input.empty()) return 0;
    std::string_view trimmed = TrimWhite(input);
    T value{};
    if (ParseAs(trimmed, value)) return value;
    PromotDebug::LogError(engine::text::Format("StringTryToParse {0} error. input:({1}). exception:({2})",
                                               TypeName<T>(), trimmed, kFormatError));
    // Integers have no decimal separator, so a second try could not help them.
    if constexpr (!std::is_same_v<T, int>) {
        const std::string& sep = engine::SystemInfo::decimalSeparator();
        if (sep != ".") {
            std::string replaced(trimmed);
            for (size_t at; (at = replaced.find('.')) != std::string::npos;) replaced.replace(at, 1, sep);
            if (ParseAs(std::string_view(replaced), value)) {
                PromotDebug::LogWarning(engine::text::Format(
                    "StringTryToParse {0} error. unknow reason, replace input:({1}) to ({2}), result:({3})",
                    TypeName<T>(), trimmed, replaced, ValueText(value)));
                return value;
            }
            PromotDebug::LogError(engine::text::Format(
                "StringTryToParse {0} error. form temp input:({1}). exception:({2})", TypeName<T>(), replaced,
                kFormatError));
        }
    }
    return 0;
}

}  // namespace

std::string JsonCustom::WriteCompact(const nlohmann::ordered_json& value) {
    std::string out;
    jsonmap::AsciiWriter::Tree(out, value);
    return out;
}

// With a comma as separator, "1,5" becomes "1.5" and parses, while "1.5" is refused. That refusal
// is what sends StringForceParse into its second try.
bool JsonCustom::DeviceParse(std::string_view text, double& out) {
    const std::string& sep = engine::SystemInfo::decimalSeparator();
    if (sep == ".") return engine::text::TryParseDouble(text, out);
    // "." means nothing to such a device; its own separator stands for it.
    if (text.find('.') != std::string_view::npos) return false;
    std::string local(text);
    for (size_t at; (at = local.find(sep)) != std::string::npos;) local.replace(at, sep.size(), ".");
    // Commas left after the swap were not this device's separator, so the text is refused rather
    // than read as grouped digits.
    if (local.find(',') != std::string::npos) return false;
    return engine::text::TryParseDouble(local, out);
}

// Gives each type's number as text, not its name, in the order of the input.
std::vector<std::string> JsonCustom::EnumIntToString(const std::vector<PromotResourceType>& array) {
    std::vector<std::string> out;
    out.reserve(array.size());
    for (PromotResourceType t : array) out.push_back(std::to_string(static_cast<int>(t)));
    return out;
}

// The flag makes repeated calls harmless. Each importer returns true even for bad text, so one odd
// value yields its fallback instead of failing the whole record.
void JsonCustom::RegisterCustomImporter() {
    if (!needRegisterCustomImporter) return;
    needRegisterCustomImporter = false;
    // Integers go through the same text rule as strings, so 1 becomes true while 0 and 2 become
    // false.
    importers_.AddFromInteger<bool>([](int64_t value, bool& out) {
        out = StringForceToBool(std::to_string(value));
        return true;
    });
    importers_.Add<bool>([](std::string_view text, bool& out) {
        out = StringForceToBool(text);
        return true;
    });
    importers_.Add<float>([](std::string_view text, float& out) {
        out = StringForceToFloat(text);
        return true;
    });
    importers_.Add<double>([](std::string_view text, double& out) {
        out = StringForceToDouble(text);
        return true;
    });
    importers_.Add<int>([](std::string_view text, int& out) {
        out = StringForceToInt(text);
        return true;
    });
    importers_.Add<std::vector<int>>([](std::string_view text, std::vector<int>& out) {
        out = StringForceToListInt(text);
        return true;
    });
    importers_.Add<PromotResourceType>([](std::string_view text, PromotResourceType& out) {
        out = StringForceToEnum(text);
        return true;
    });
}

// emptyStrValue covers only truly empty text. " ON " is true after trimming and lowering; white
// space alone or any unknown word is false.
bool JsonCustom::StringForceToBool(std::string_view input, bool emptyStrValue) {
    if (input.empty()) return emptyStrValue;
    std::string lower(TrimWhite(input));
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "on" || lower == "1" || lower == "true";
}

int JsonCustom::StringForceToInt(std::string_view input) { return StringForceParse<int>(input); }
float JsonCustom::StringForceToFloat(std::string_view input) { return StringForceParse<float>(input); }
double JsonCustom::StringForceToDouble(std::string_view input) { return StringForceParse<double>(input); }

// Each character of seperator splits on its own. One surrounding pair of quotes or brackets is
// removed first, so "[1, 2,,3]" gives 1, 2, 0, 3.
std::vector<int> JsonCustom::StringForceToListInt(std::string_view input, std::string_view seperator) {
    std::vector<int> out;
    if (input.empty()) return out;
    if (input.size() >= 2 && ((input.front() == '"' && input.back() == '"') ||
                              (input.front() == '[' && input.back() == ']')))
        input = input.substr(1, input.size() - 2);
    else if (input == "\"")
        input = {};
    // Nothing between the brackets or quotes is no list, not a list of 0.
    if (TrimWhite(input).empty()) return out;
    size_t start = 0;
    // The loop runs one step past the end so that the last piece is added too. A trailing
    // separator therefore adds a 0: "4," gives 4 and 0.
    for (size_t i = 0; i <= input.size(); ++i) {
        if (i == input.size() || seperator.find(input[i]) != std::string_view::npos) {
            std::string_view piece = TrimWhite(input.substr(start, i - start));
            out.push_back(piece.empty() ? 0 : StringForceToInt(piece));
            start = i + 1;
        }
    }
    return out;
}

// A name is tried first, then a number that must be a defined type. Text that is neither reaches
// the check as 0, and an undefined number ends as Icon with an error line.
PromotResourceType JsonCustom::StringForceToEnum(std::string_view input) {
    if (auto named = ResourceTypeFromName(input)) return *named;
    int n = StringForceToInt(input);
    if (IsDefinedResourceType(n)) return static_cast<PromotResourceType>(n);
    PromotDebug::LogError(engine::text::Format(
        "StringForceToEnum {0}. error. input:({1}). return default value:({2})", "PromotResourceType", input,
        EnumName(PromotResourceType::Icon)));
    return PromotResourceType::Icon;
}

// Keeps the first five problems and marks the rest with dots, so a badly broken reply still gives
// a short log line.
std::string JsonCustom::JoinProblems(const std::vector<std::string>& problems) {
    std::string text;
    for (size_t i = 0; i < problems.size() && i < 5; ++i) {
        if (i) text += "; ";
        text += problems[i];
    }
    if (problems.size() > 5) text += "; ...";
    return text;
}

// Cuts the quoted reply at kMaxLoggedJson and adds the full size, so even a reply refused for its
// size can be logged.
void JsonCustom::LogReadError(const std::string& typeName, std::string_view json, const std::string& error) {
    std::string quoted(json.substr(0, kMaxLoggedJson));
    if (json.size() > kMaxLoggedJson) quoted += "...(" + std::to_string(json.size()) + " bytes)";
    PromotDebug::LogError("Json To " + typeName + " Error. json: " + quoted + " -> Exception:" + error);
}

}  // namespace PromotSystem
