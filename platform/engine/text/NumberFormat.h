#pragma once
// Turns numbers and flags into text the way the game's platform printed
// them, whatever the C or C++ locale: '.' for decimals, ',' for groups,
// "True"/"False" for flags. The default float text is the shortest one that
// reads back to the same value (1 -> "1", 0.1f -> "0.1", 1e-5f -> "1E-05").

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::text {

// The numeric formats understood, case-insensitive letter plus optional
// digit count: D (integer, minimum digits), F (fixed decimals, default 2),
// N (like F with ',' digit groups), E (scientific, default 6 decimals), G/R
// (shortest round-trip, or n significant digits), P (percent, "12.50 %"),
// X (hex, integers only). Anything else is a custom pattern of '0' and '#'
// placeholders, one '.', ',' groups, '%', quoted or escaped literals and up
// to three ';' sections (positive;negative;zero), e.g. "00", "0.00",
// "#,##0.#". Rounding is half away from zero on the exact value, and a
// negative value that rounds to zero prints without a sign.

std::string ToString(bool value);
std::string ToString(float value);
std::string ToString(double value);
std::string ToString(float value, std::string_view format);
std::string ToString(double value, std::string_view format);

namespace detail {
std::string FormatSigned(int64_t value, int bits, std::string_view format);
std::string FormatUnsigned(uint64_t value, int bits, std::string_view format);
}  // namespace detail

template <typename T>
concept Integer = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

template <Integer T>
std::string ToString(T value, std::string_view format = {}) {
    if constexpr (std::is_signed_v<T>) {
        return detail::FormatSigned(static_cast<int64_t>(value), sizeof(T) * 8, format);
    } else {
        return detail::FormatUnsigned(static_cast<uint64_t>(value), sizeof(T) * 8, format);
    }
}

}  // namespace engine::text
