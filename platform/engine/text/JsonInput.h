#pragma once
// Every JSON text the game reads from outside (scenes, templates, the build
// list, input scripts, game data, settings) goes through here: parsing never
// throws, refuses nesting deeper than kMaxDepth while it reads (so neither
// the parser nor whatever walks the tree later can exhaust the stack),
// refuses bytes after the document (a NUL included) and keeps the time
// linear in the text for ordered objects too. Excerpt quotes a bad value in
// an error line without walking it.

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonInput {
public:
    // Arrays and objects inside each other, the document itself counting as
    // one level. Far beyond any file the game writes.
    static constexpr int kMaxDepth = 256;
    // Characters of a value an error line quotes, at most.
    static constexpr size_t kExcerptChars = 80;

    // The parsed document, or nothing with `error` (when given) saying why.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string* error = nullptr);
    // Same, keeping members in the order the text lists them; a key given
    // twice keeps its first place and its last value.
    static std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view text,
                                                              std::string* error = nullptr);

    // A one-line quote of `value`, at most about kExcerptChars long: scalars
    // as JSON text, arrays and objects with their first level only (deeper
    // ones as [...] and {...}). Invalid UTF-8 is replaced, never thrown on.
    static std::string Excerpt(const nlohmann::json& value);
    static std::string Excerpt(const nlohmann::ordered_json& value);

    // Whether a JSON number read as a double is a whole number that integer
    // type V holds exactly. The bound is a power of two, so no rounding of
    // V's maximum to a double lets 2^63 or 2^64 through.
    template <class V>
    static bool WholeNumberFits(double value) {
        static_assert(std::numeric_limits<V>::is_integer);
        if (!std::isfinite(value) || std::trunc(value) != value) return false;
        const double limit = std::ldexp(1.0, std::numeric_limits<V>::digits);
        const double lowest = std::numeric_limits<V>::is_signed ? -limit : 0.0;
        return value >= lowest && value < limit;
    }
};

}  // namespace engine
