#pragma once
// Counting UTF-8 text by characters rather than bytes, as character limits,
// line wrapping and masked fields do: every byte that does not continue a
// sequence starts a code point. Malformed bytes count one each, so a count
// never exceeds the byte length. Also the one encoder of a code point as
// UTF-8, which only ever writes well-formed text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::text {

inline size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Appends `cp` in its shortest UTF-8 form. A surrogate (half of a UTF-16
// pair, never a character of its own) or a value past U+10FFFF has no UTF-8
// form and is written as U+FFFD, the replacement character.
inline void AppendUtf8(std::string& out, uint32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace engine::text
