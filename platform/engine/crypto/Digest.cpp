/*
 * Hashes a block of bytes in one OpenSSL call and spells the result as hex text. The public
 * methods differ only in the algorithm and input view they hand to HexDigest.
 */
#include "engine/crypto/Digest.h"

#include <openssl/evp.h>

namespace engine {

namespace {

std::optional<std::string> HexDigest(const EVP_MD* md, const void* data, size_t size) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The buffer fits the largest digest; length receives the real size, 20 bytes for SHA-1 and 16
    // for MD5.
    if (EVP_Digest(data, size, out, &length, md, nullptr) != 1) return std::nullopt;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(length * 2, '0');
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3C becomes "3c".
        text[2 * i] = kHex[out[i] >> 4];
        text[2 * i + 1] = kHex[out[i] & 0xF];
    }
    return text;
}

}  // namespace

std::optional<std::string> Digest::Sha1Hex(std::string_view data) {
    return HexDigest(EVP_sha1(), data.data(), data.size());
}

std::optional<std::string> Digest::Md5Hex(std::span<const uint8_t> data) {
    return HexDigest(EVP_md5(), data.data(), data.size());
}

std::optional<std::string> Digest::Md5Hex(std::string_view data) {
    return HexDigest(EVP_md5(), data.data(), data.size());
}

}  // namespace engine
