/*
 * Forwards parsing to the engine's JsonInput and serialises through nlohmann's dump, with the same
 * settings for both object types.
 */
#include "json/JsonText.h"

#include "engine/text/JsonInput.h"

namespace jsonmap {

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, std::string* error) {
    return engine::JsonInput::Parse(text, error);
}

std::optional<nlohmann::ordered_json> JsonText::ParseOrdered(std::string_view text,
                                                             std::string* error) {
    return engine::JsonInput::ParseOrdered(text, error);
}

// The `false` argument leaves non-ASCII characters as UTF-8 instead of turning them into escape
// sequences.
std::string JsonText::Dump(const nlohmann::ordered_json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string JsonText::Dump(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace jsonmap
