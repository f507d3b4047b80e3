// Picture files (PNG and JPEG) as the texture loader decodes them, and as
// a texture loads a downloaded picture in place.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/image/ImageDecoder.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    // Small limits keep a hostile header from asking for a huge picture.
    engine::ImageDecodeLimits limits;
    limits.maxSide = 1024;
    limits.maxPixels = 1 << 20;
    auto texture = engine::ImageDecoder::Decode(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", limits);
    if (texture) texture->GetPixel(texture->width() - 1, texture->height() - 1);
    engine::Texture2D banner(300, 250);
    if (banner.LoadImage(std::string_view(reinterpret_cast<const char*>(data), size), 300, 250))
        banner.GetPixel(banner.width() - 1, banner.height() - 1);
    return 0;
}
