#pragma once
// Message digests written as lower-case hexadecimal text: SHA-1 for request
// signatures and MD5 for checking downloaded files. Backed by OpenSSL; safe
// to call from any thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Digest {
public:
    // 40 hex digits; nothing when the digest library fails.
    static std::optional<std::string> Sha1Hex(std::string_view data);
    // 32 hex digits; nothing when the digest library fails.
    static std::optional<std::string> Md5Hex(std::span<const uint8_t> data);
    static std::optional<std::string> Md5Hex(std::string_view data);
};

}  // namespace engine
