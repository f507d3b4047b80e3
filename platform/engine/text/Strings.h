#pragma once
// Text helpers with invariant (culture-free) behaviour: case mapping of
// ASCII letters only (other bytes, UTF-8 included, pass through), ASCII
// white space for trimming, ordinal comparisons.

#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

std::string ToUpper(std::string_view s);
std::string ToLower(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// White space is ' ', '\t', '\n', '\v', '\f' and '\r'.
std::string Trim(std::string_view s);
std::string TrimStart(std::string_view s);
std::string TrimEnd(std::string_view s);
// Trims any of the bytes in `chars`.
std::string Trim(std::string_view s, std::string_view chars);
bool IsNullOrWhiteSpace(std::string_view s);

// Splits at every separator; "a,,b" gives three parts unless removeEmpty.
// An empty separator string gives the whole text as one part.
std::vector<std::string> Split(std::string_view s, char separator, bool removeEmpty = false);
std::vector<std::string> Split(std::string_view s, std::string_view separator,
                               bool removeEmpty = false);
std::string Join(std::string_view separator, const std::vector<std::string>& parts);

// Replaces every occurrence, left to right without overlaps; an empty
// `from` leaves the text as it is.
std::string Replace(std::string_view s, std::string_view from, std::string_view to);
std::string PadLeft(std::string_view s, size_t width, char fill = ' ');
std::string PadRight(std::string_view s, size_t width, char fill = ' ');

bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
bool Contains(std::string_view s, std::string_view part);
// Byte index of the first (last) occurrence, or -1.
int IndexOf(std::string_view s, std::string_view part);
int LastIndexOf(std::string_view s, std::string_view part);

}  // namespace engine::text
