#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding), used where byte blocks
// are stored as text, e.g. packed value lists in the game-data store.
// Decoding skips white space and refuses anything else that is not
// well-formed Base64.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    // False (and `out` cleared) for malformed text: a bad character, a
    // length that is not a whole number of 4-character groups, or padding
    // anywhere but the end.
    static bool TryDecode(std::string_view text, std::vector<uint8_t>& out);
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace engine::text
