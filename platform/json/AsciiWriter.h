#pragma once
// Compact JSON text written straight from mapped values, ASCII only:
// printable ASCII stays, '"' and '\' get a backslash, \b \t \n \f \r are
// escaped, and every other character becomes \u with four upper-case hex
// digits per UTF-16 unit. Mapped records, vectors, optionals, shared
// records, text, flags, numbers and enumerations are written without
// building a JSON tree; anything else goes through WriteValue.

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "json/ValueConvert.h"

namespace jsonmap {

class AsciiWriter {
public:
    static void String(std::string& out, std::string_view text);
    static void Tree(std::string& out, const nlohmann::ordered_json& value);

    template <class V>
    static void Value(std::string& out, const V& value) {
        if constexpr (detail::IsOptional<V>::value || detail::IsShared<V>::value) {
            if (value)
                Value(out, *value);
            else
                out += "null";
        } else if constexpr (std::is_same_v<V, std::string>) {
            String(out, value);
        } else if constexpr (std::is_same_v<V, bool>) {
            out += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<V>) {
            Value(out, static_cast<std::underlying_type_t<V>>(value));
        } else if constexpr (std::is_integral_v<V>) {
            char buffer[24];
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
            out.append(buffer, end);
        } else if constexpr (detail::IsVector<V>::value) {
            out += '[';
            for (size_t i = 0; i < value.size(); ++i) {
                if (i) out += ',';
                Value(out, value[i]);
            }
            out += ']';
        } else if constexpr (Mapped<V>) {
            FieldsOf<V>().WriteText(value, out);
        } else {
            Tree(out, WriteValue(value));
        }
    }
};

}  // namespace jsonmap
