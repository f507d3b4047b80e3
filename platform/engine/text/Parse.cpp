/*
 * Text is turned into integers, floating-point numbers and flags here, independent of the locale.
 * The TryParse functions ignore surrounding ASCII white space, accept the rest only if all of it
 * is used, and write `out` only on success. The integer ones share ParseInteger and the floating
 * ones ParseFloating; ParseInt and ParseFloat wrap them and return the fallback when the text is
 * refused.
 */
#include "engine/text/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/text/Strings.h"

namespace engine::text {

namespace {

std::string_view TrimView(std::string_view s) {
    constexpr std::string_view ws = " \t\n\v\f\r";
    size_t first = s.find_first_not_of(ws);
    // Blank text becomes an empty view, which the parsers then refuse.
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(ws);
    return s.substr(first, last - first + 1);
}

template <typename T>
bool ParseInteger(std::string_view s, T& out) {
    s = TrimView(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // The sign is already gone, so this refuses a second one, as in "+-5".
    if (s.empty() || s.front() < '0' || s.front() > '9') return false;
    // Parse the magnitude unsigned so the most negative value fits.
    uint64_t mag = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), mag);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    using Limits = std::numeric_limits<T>;
    if (negative) {
        // The negative range reaches one further: an int takes 2147483648 only with a minus in
        // front.
        if (mag > static_cast<uint64_t>(Limits::max()) + 1) return false;
        // Negates one less and then subtracts one, so that 2^63 is never formed as a positive
        // int64_t, where it would not fit.
        out = mag == 0 ? 0 : static_cast<T>(-static_cast<int64_t>(mag - 1) - 1);
    } else {
        if (mag > static_cast<uint64_t>(Limits::max())) return false;
        out = static_cast<T>(mag);
    }
    return true;
}

template <typename T>
bool ParseFloating(std::string_view s, T& out) {
    s = TrimView(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (EqualsIgnoreCase(s, "Infinity") || s == "\xE2\x88\x9E") {
        out = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return true;
    }
    if (EqualsIgnoreCase(s, "NaN")) {
        out = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    // Digit groups may only appear before the point.
    std::string plain;
    // Receives the text without its group commas, which from_chars would stop at.
    plain.reserve(s.size());
    bool seenPoint = false, seenExponent = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.') seenPoint = true;
        if (c == 'e' || c == 'E') seenExponent = true;
        if (c == ',') {
            // A group is exactly three digits, so a decimal comma ("0,5")
            // is refused rather than read as 5.
            auto digit = [&](size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
            // "1,234,567" passes, while "1,23" and "1,2345" fail because three digits must follow,
            // and no fourth.
            bool group = i > 0 && digit(i - 1) && digit(i + 1) && digit(i + 2) && digit(i + 3) &&
                         !digit(i + 4);
            if (!group || seenPoint || seenExponent) return false;
            continue;
        }
        if (c == '+' && i > 0 && (s[i - 1] == 'e' || s[i - 1] == 'E')) continue;
        plain.push_back(c);
    }
    // from_chars would itself take a minus sign, "inf" or "nan"; requiring a digit or point first
    // refuses "--5" and those short words.
    if (plain.empty() || !(plain.front() == '.' || (plain.front() >= '0' && plain.front() <= '9')))
        return false;
    T value{};
    auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value,
                                     std::chars_format::general);
    // A value outside the type's range, such as 1e400 for a double, is refused rather than turned
    // into infinity.
    if (ec != std::errc() || end != plain.data() + plain.size()) return false;
    out = negative ? -value : value;
    return true;
}

}  // namespace

bool TryParseInt(std::string_view s, int& out) {
    return ParseInteger(s, out);
}
bool TryParseLong(std::string_view s, int64_t& out) {
    return ParseInteger(s, out);
}
bool TryParseFloat(std::string_view s, float& out) {
    return ParseFloating(s, out);
}
bool TryParseDouble(std::string_view s, double& out) {
    return ParseFloating(s, out);
}

bool TryParseBool(std::string_view s, bool& out) {
    s = TrimView(s);
    if (EqualsIgnoreCase(s, "True")) {
        out = true;
        return true;
    }
    if (EqualsIgnoreCase(s, "False")) {
        out = false;
        return true;
    }
    return false;
}

int ParseInt(std::string_view s, int fallback) {
    int v = fallback;
    return TryParseInt(s, v) ? v : fallback;
}

float ParseFloat(std::string_view s, float fallback) {
    float v = fallback;
    return TryParseFloat(s, v) ? v : fallback;
}

}  // namespace engine::text
