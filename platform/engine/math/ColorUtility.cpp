/*
 * Reads colours from hex digits or names and writes them back as hex. Both directions pass through
 * Color32, so text carries 8 bits per channel. Parsing branches on a leading '#' and otherwise
 * scans the name table, assigning the output only once a match is complete.
 */
#include "engine/math/ColorUtility.h"

#include <cctype>
#include <cstdint>

#include "engine/math/Color32.h"

namespace engine {

namespace {

struct Named {
    const char* name;
    uint32_t rgba;
};

// Names must be lower case, because the lookup lowers only the caller's text. Values hold red in
// the top byte and alpha in the lowest. "green" is the half-bright 008000, unlike Color::green;
// "lime" is the full one.
const Named kNames[] = {
    {"red", 0xFF0000FF},      {"cyan", 0x00FFFFFF},      {"blue", 0x0000FFFF},
    {"darkblue", 0x0000A0FF}, {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},
    {"yellow", 0xFFFF00FF},   {"lime", 0x00FF00FF},      {"fuchsia", 0xFF00FFFF},
    {"white", 0xFFFFFFFF},    {"silver", 0xC0C0C0FF},    {"grey", 0x808080FF},
    {"gray", 0x808080FF},     {"black", 0x000000FF},     {"orange", 0xFFA500FF},
    {"brown", 0xA52A2AFF},    {"maroon", 0x800000FF},    {"green", 0x008000FF},
    {"olive", 0x808000FF},    {"navy", 0x000080FF},      {"teal", 0x008080FF},
    {"aqua", 0x00FFFFFF},     {"magenta", 0xFF00FFFF},   {"clear", 0x00000000},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color FromRgba(uint32_t v) {
    return Color32(static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                   static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
}

std::string Hex(uint8_t b) {
    const char* digits = "0123456789ABCDEF";
    return {digits[b >> 4], digits[b & 15]};
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) return false;
    if (text[0] == '#') {
        std::string_view hex = text.substr(1);
        const size_t n = hex.size();
        if (n != 3 && n != 4 && n != 6 && n != 8) return false;
        int digits[8] = {};
        for (size_t i = 0; i < n; ++i) {
            digits[i] = HexDigit(hex[i]);
            if (digits[i] < 0) return false;
        }
        // Alpha starts at 255, so the 3 and 6 digit forms come out opaque.
        uint8_t ch[4] = {0, 0, 0, 255};
        if (n <= 4) {
            // Times 17 repeats the digit: A is 10, giving 170, which is AA.
            for (size_t i = 0; i < n; ++i) ch[i] = static_cast<uint8_t>(digits[i] * 17);
        } else {
            for (size_t i = 0; i < n / 2; ++i) {
                ch[i] = static_cast<uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
            }
        }
        color = Color32(ch[0], ch[1], ch[2], ch[3]);
        return true;
    }
    for (const Named& named : kNames) {
        std::string_view name = named.name;
        // Equal lengths keep text[i] in range below and stop a prefix from matching.
        if (name.size() != text.size()) continue;
        bool same = true;
        for (size_t i = 0; i < name.size() && same; ++i) {
            // std::tolower is undefined for negative values other than EOF, hence the cast for
            // bytes above 127.
            same = std::tolower(static_cast<unsigned char>(text[i])) == name[i];
        }
        if (same) {
            color = FromRgba(named.rgba);
            return true;
        }
    }
    return false;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    Color32 c(color);
    return Hex(c.r) + Hex(c.g) + Hex(c.b);
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    // Color32 clamps and rounds, so a channel of 2.0 is written as FF and 0.5 as 80.
    Color32 c(color);
    return Hex(c.r) + Hex(c.g) + Hex(c.b) + Hex(c.a);
}

}  // namespace engine
