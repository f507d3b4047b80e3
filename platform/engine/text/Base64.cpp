/*
 * Converts bytes to Base64 text and back, three bytes to four characters, by packing each group
 * into one 24-bit number. Encoding indexes the alphabet, and decoding uses a reverse table built
 * from that same alphabet at compile time, so the two can't drift apart.
 */
#include "engine/text/Base64.h"

#include <array>

namespace engine::text {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Entries outside the alphabet stay -1, including '=', which the decoder therefore handles before
// its lookup. The cast to uint8_t matters where char is signed: a byte above 127 would otherwise
// give a negative index.
constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr std::array<int8_t, 256> kReverse = MakeReverse();

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" packs to 0x4D616E, which splits into 19, 22, 5 and 46, hence "TWFu".
        uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits: "M" becomes "TQ==" and "Ma" becomes "TWE=".
        uint32_t n = bytes[i] << 16;
        if (rest == 2) n |= bytes[i + 1] << 8;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// White space is dropped first, so line breaks may fall inside a group. Empty or blank text
// succeeds with no bytes.
bool Base64::TryDecode(std::string_view text, std::vector<uint8_t>& out) {
    out.clear();
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!IsSpace(c)) compact.push_back(c);
    }
    if (compact.size() % 4 != 0) return false;
    out.reserve(compact.size() / 4 * 3);
    for (size_t i = 0; i < compact.size(); i += 4) {
        bool last = i + 4 == compact.size();
        int pad = 0;
        uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = compact[i + k];
            int v;
            if (c == '=') {
                // Padding only in the last two places of the last group.
                if (!last || k < 2) {
                    out.clear();
                    return false;
                }
                ++pad;
                v = 0;
            } else {
                v = kReverse[static_cast<uint8_t>(c)];
                // Besides unknown characters this refuses data after padding, as in "TQ=A".
                if (v < 0 || pad > 0) {
                    out.clear();
                    return false;
                }
            }
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        // Each '=' takes one byte off the group: "TWE=" gives 0x4D and 0x61 only.
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(n));
    }
    return true;
}

// Keeps failure apart from empty input: malformed text gives nullopt, empty text an empty vector.
std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    std::vector<uint8_t> out;
    if (!TryDecode(text, out)) return std::nullopt;
    return out;
}

}  // namespace engine::text
