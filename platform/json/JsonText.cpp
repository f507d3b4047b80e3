#include "json/JsonText.h"

namespace jsonmap {

bool JsonText::CheckDepth(std::string_view text, std::string* error) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                if (error) *error = "nesting deeper than " + std::to_string(kMaxDepth);
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

namespace {

template <class J>
std::optional<J> ParseAs(std::string_view text, std::string* error) {
    try {
        return J::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, std::string* error) {
    if (!CheckDepth(text, error)) return std::nullopt;
    return ParseAs<nlohmann::json>(text, error);
}

std::optional<nlohmann::ordered_json> JsonText::ParseOrdered(std::string_view text,
                                                             std::string* error) {
    if (!CheckDepth(text, error)) return std::nullopt;
    return ParseAs<nlohmann::ordered_json>(text, error);
}

std::string JsonText::Dump(const nlohmann::ordered_json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string JsonText::Dump(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace jsonmap
