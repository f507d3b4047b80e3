#pragma once
// The promotion library's only door to JSON. It writes request records and
// stored lists in one compact, ASCII-only form (the signature is computed
// over exactly that text), and reads replies leniently: booleans, numbers,
// number lists and resource types may come as strings. Reading never
// throws; a failure is one error line and an empty result.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "json/AsciiWriter.h"
#include "json/FieldMap.h"
#include "json/Importers.h"
#include "json/JsonText.h"
#include "json/ValueConvert.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/net/PromotEnumerations.h"

namespace PromotSystem {

// Name of a record type in log lines: records declare kTypeName.
template <class T>
struct JsonTypeName {
    static std::string Get() { return T::kTypeName; }
};
template <class T>
struct JsonTypeName<std::vector<T>> {
    static std::string Get() { return "List<" + JsonTypeName<T>::Get() + ">"; }
};
template <class T>
struct JsonTypeName<std::shared_ptr<T>> {
    static std::string Get() { return JsonTypeName<T>::Get(); }
};

class JsonCustom {
public:
    // Replies above this size are refused unread.
    static constexpr size_t kMaxJsonBytes = 8u << 20;
    // Bad replies are quoted in the log up to this many characters.
    static constexpr size_t kMaxLoggedJson = 2048;

    template <class T>
    static std::string ToJson(const T& obj) {
        std::string out;
        jsonmap::AsciiWriter::Value(out, obj);
        return out;
    }
    // Compact text; strings keep printable ASCII, escape \b \t \n \f \r,
    // and write everything else as \u with four upper-case hex digits per
    // UTF-16 unit.
    static std::string WriteCompact(const nlohmann::ordered_json& value);

    // Null when the text is the JSON null (successFlag true) or does not
    // read (successFlag false, error line written).
    template <class T>
    static std::shared_ptr<T> ToObject(std::string_view json, bool& successFlag) {
        if (needRegisterCustomImporter) RegisterCustomImporter();
        successFlag = false;
        std::string error;
        try {
            if (json.size() > kMaxJsonBytes) {
                error = "text larger than " + std::to_string(kMaxJsonBytes) + " bytes";
            } else if (auto parsed = jsonmap::JsonText::Parse(json, &error)) {
                if (parsed->is_null()) {
                    successFlag = true;
                    return nullptr;
                }
                jsonmap::ReadContext ctx(&importers_);
                ctx.SetStrictNull(true);
                auto value = std::make_shared<T>();
                if (jsonmap::ReadValue(*parsed, *value, ctx)) {
                    successFlag = true;
                    return value;
                }
                error = JoinProblems(ctx.Problems());
            }
        } catch (const std::exception& e) {
            error = e.what();
        }
        LogReadError(JsonTypeName<T>::Get(), json, error);
        return nullptr;
    }
    template <class T>
    static std::shared_ptr<T> ToObject(std::string_view json) {
        bool ignored = false;
        return ToObject<T>(json, ignored);
    }

    // Write-then-read check for test code.
    template <class T>
    static std::shared_ptr<T> TestJson(const T& obj) {
        std::string json;
        try {
            json = ToJson(obj);
        } catch (const std::exception& e) {
            const std::string name = JsonTypeName<T>::Get();
            PromotDebug::LogError("TestJson. (" + name + ") to json error. input:(" + name +
                                  "). exception:(" + e.what() + ")");
            PromotDebug::LogError("TestJson. ignore json to (" + name + "). because (" + name +
                                  ") to json is error");
            return std::make_shared<T>(obj);
        }
        return ToObject<T>(json);
    }

    static std::vector<std::string> EnumIntToString(const std::vector<PromotResourceType>& array);
    static void RegisterCustomImporter();

    static bool StringForceToBool(std::string_view input, bool emptyStrValue = false);
    static int StringForceToInt(std::string_view input);
    static float StringForceToFloat(std::string_view input);
    static double StringForceToDouble(std::string_view input);
    static std::vector<int> StringForceToListInt(std::string_view input, std::string_view seperator = ",");
    static PromotResourceType StringForceToEnum(std::string_view input);

    // Parses in the device's number format (its decimal separator from the
    // device settings); false when the text is no such number.
    static bool DeviceParse(std::string_view text, double& out);

private:
    friend void ResetPromotSystemStatics();
    static std::string JoinProblems(const std::vector<std::string>& problems);
    static void LogReadError(const std::string& typeName, std::string_view json, const std::string& error);

    static inline bool needRegisterCustomImporter = true;
    static inline jsonmap::Importers importers_;
};

}  // namespace PromotSystem
