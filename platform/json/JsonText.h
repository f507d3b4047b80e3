#pragma once
// JSON text in and out without exceptions: parsing reports malformed text
// as an error message, mapping reads text straight into mapped types, and
// writing produces members in declaration order. Parsing is the engine's
// JsonInput: nesting deeper than kMaxDepth and bytes after the document are
// refused, and ordered objects parse in linear time.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/JsonInput.h"
#include "json/FieldMap.h"
#include "json/ReadContext.h"
#include "json/ValueConvert.h"

namespace jsonmap {

class JsonText {
public:
    static constexpr int kMaxDepth = engine::JsonInput::kMaxDepth;

    // The parsed value, or nothing with `error` (when given) describing why.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string* error = nullptr);
    // Same, keeping members in the order the text lists them.
    static std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view text,
                                                              std::string* error = nullptr);

    // Parses `text` and reads it into `out`. Malformed text is one problem
    // in `ctx` and leaves `out` untouched.
    template <class T>
    static bool Read(std::string_view text, T& out, ReadContext& ctx) {
        std::string error;
        auto parsed = Parse(text, &error);
        if (!parsed) {
            ctx.Problem("malformed JSON: " + error);
            return false;
        }
        return ReadValue(*parsed, out, ctx);
    }

    // `indent` < 0 writes one line; otherwise pretty-prints with that many
    // spaces. Invalid UTF-8 in text is replaced rather than thrown on.
    template <class T>
    static std::string Write(const T& value, int indent = -1) {
        return Dump(WriteValue(value), indent);
    }
    static std::string Dump(const nlohmann::ordered_json& value, int indent = -1);
    static std::string Dump(const nlohmann::json& value, int indent = -1);
};

}  // namespace jsonmap
