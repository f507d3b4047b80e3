#pragma once
// Counting UTF-8 text by characters rather than bytes, as character limits,
// line wrapping and masked fields do: every byte that does not continue a
// sequence starts a code point. Malformed bytes count one each, so a count
// never exceeds the byte length.

#include <cstddef>
#include <string_view>

namespace engine::text {

inline size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace engine::text
