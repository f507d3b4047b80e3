#pragma once
// Reads numbers and flags from text with invariant rules, whatever the C or
// C++ locale: optional surrounding white space, an optional leading sign,
// '.' as the decimal point. The TryParse forms leave `out` untouched and
// return false when the text is not a number of that type (or overflows).

#include <cstdint>
#include <string_view>

namespace engine::text {

// Decimal digits only; "1.5", "1e3" and "" are refused.
bool TryParseInt(std::string_view s, int& out);
bool TryParseLong(std::string_view s, int64_t& out);
// Also accepts ',' groups of three digits before the point ("1,234.5"; a
// decimal comma as in "0,5" is refused), an exponent ("1E-05"),
// "Infinity", "-Infinity" and "NaN". Values beyond the float range are
// refused rather than turned into infinities.
bool TryParseFloat(std::string_view s, float& out);
bool TryParseDouble(std::string_view s, double& out);
// "True" or "False" in any letter case.
bool TryParseBool(std::string_view s, bool& out);

int ParseInt(std::string_view s, int fallback = 0);
float ParseFloat(std::string_view s, float fallback = 0.0f);

}  // namespace engine::text
