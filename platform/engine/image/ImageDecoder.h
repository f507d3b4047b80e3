#pragma once
// Turns the bytes of a PNG or JPEG file into an RGBA8 Texture2D, rows from
// the bottom like every texture. Anything the decoder cannot vouch for (a
// broken or truncated file, an unknown format, a picture larger than the
// limits) is refused with one logged error naming the image, never thrown.

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/image/Texture2D.h"

namespace engine {

struct ImageDecodeLimits {
    // Longest side accepted, in pixels.
    int maxSide = 8192;
    // Largest width x height accepted: 32 Mi pixels is 128 MiB of RGBA.
    size_t maxPixels = size_t{1} << 25;
    // Per-axis bounds for callers that expect a picture of a known size.
    int maxWidth = 1 << 30;
    int maxHeight = 1 << 30;
};

class ImageDecoder {
public:
    enum class Format { Unknown, Png, Jpeg };

    // By the file's signature, not its name.
    static Format Sniff(std::string_view bytes);

    // The decoded picture named `name`, or none after logging why.
    static std::unique_ptr<Texture2D> Decode(std::string_view bytes, std::string_view name,
                                             const ImageDecodeLimits& limits = {});
    static std::unique_ptr<Texture2D> DecodePng(std::string_view bytes, std::string_view name,
                                                const ImageDecodeLimits& limits = {});
    static std::unique_ptr<Texture2D> DecodeJpeg(std::string_view bytes, std::string_view name,
                                                 const ImageDecodeLimits& limits = {});
};

}  // namespace engine
