/*
 * Decodes PNG and JPEG bytes into textures, answering bad input with a logged reason and a null
 * result. Decode picks the decoder from the leading bytes. Both decoders keep the same order: read
 * the header, check the size against the limits, then allocate the pixels and decode into them,
 * bottom row first. MakeTexture finishes the job for either one. The libpng image and the
 * TurboJPEG handle are released by hand, so an early return must release them itself.
 */
#include "engine/image/ImageDecoder.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/log/Debug.h"

// With any other size, pixels would land at the wrong places in the vector and the decoders could
// write past its end.
static_assert(sizeof(engine::Color32) == 4, "decoders write RGBA bytes straight into Color32");

namespace engine {
namespace {

void Refuse(std::string_view name, std::string_view why) {
    Debug::LogError("Image '" + std::string(name) + "' refused: " + std::string(why));
}

bool FitsLimits(std::string_view name, long width, long height, const ImageDecodeLimits& limits) {
    // Tested first, so the casts to size_t below see only positive numbers.
    if (width < 1 || height < 1) {
        Refuse(name, "empty picture");
        return false;
    }
    // The pixel count is a separate limit from the sides: by default 8192 x 8192 is within
    // maxSide, but its 67108864 pixels exceed the 33554432 of maxPixels. Multiplying as size_t
    // keeps the product from overflowing an int.
    const bool tooLarge = width > limits.maxSide || height > limits.maxSide || width > limits.maxWidth ||
                          height > limits.maxHeight ||
                          static_cast<size_t>(width) * static_cast<size_t>(height) > limits.maxPixels ||
                          width > Texture2D::kMaxSize || height > Texture2D::kMaxSize;
    if (tooLarge) {
        Refuse(name, std::to_string(width) + " x " + std::to_string(height) + " is over the limit");
        return false;
    }
    return true;
}

// Expects exactly width x height pixels, already bottom row first; nothing is flipped or checked
// here.
std::unique_ptr<Texture2D> MakeTexture(std::string_view name, int width, int height,
                                       std::vector<Color32> pixels) {
    auto texture = std::make_unique<Texture2D>(width, height);
    texture->SetPixels32(pixels);
    texture->SetName(std::string(name));
    return texture;
}

}  // namespace

ImageDecoder::Format ImageDecoder::Sniff(std::string_view bytes) {
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length is tested before the bytes are compared, so a short input is not read past its
    // end.
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) return Format::Png;
    // The casts matter: where char is signed, the byte 0xFF reads as -1 and would never equal
    // 0xFF.
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF)
        return Format::Jpeg;
    return Format::Unknown;
}

std::unique_ptr<Texture2D> ImageDecoder::Decode(std::string_view bytes, std::string_view name,
                                                const ImageDecodeLimits& limits) {
    switch (Sniff(bytes)) {
        case Format::Png: return DecodePng(bytes, name, limits);
        case Format::Jpeg: return DecodeJpeg(bytes, name, limits);
        case Format::Unknown: break;
    }
    Refuse(name, "neither PNG nor JPEG");
    return nullptr;
}

std::unique_ptr<Texture2D> ImageDecoder::DecodePng(std::string_view bytes, std::string_view name,
                                                   const ImageDecodeLimits& limits) {
    // The simplified reader keeps libpng's error jumps inside libpng.
    png_image image;
    // libpng expects a zeroed struct with its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Reads only the header, so the size is known before memory for the pixels is asked for.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Refuse(name, std::string("broken PNG: ") + image.message);
        png_image_free(&image);
        return nullptr;
    }
    // From here the image holds libpng's read state, so a refusal on size has to free it.
    if (!FitsLimits(name, image.width, image.height, limits)) {
        png_image_free(&image);
        return nullptr;
    }
    // Makes libpng convert grey, palette and 16-bit files to four 8-bit channels; a picture
    // without transparency comes out opaque.
    image.format = PNG_FORMAT_RGBA;
    const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // A negative stride stores the bottom row first, as textures keep it.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // The buffer pointer stays at the start of the vector even with a negative stride. For a width
    // of 100 the stride is -400, and the top row of the file lands in the last 400 bytes. No
    // background is given because the alpha channel is kept, and no colour map because the format
    // has none.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        Refuse(name, std::string("broken PNG: ") + image.message);
        png_image_free(&image);
        return nullptr;
    }
    png_image_free(&image);
    return MakeTexture(name, width, height, std::move(pixels));
}

std::unique_ptr<Texture2D> ImageDecoder::DecodeJpeg(std::string_view bytes, std::string_view name,
                                                    const ImageDecodeLimits& limits) {
    // Once this succeeds, each way out of the method has to call tjDestroy or the decoder leaks.
    tjhandle handle = tjInitDecompress();
    if (!handle) {
        Refuse(name, "the JPEG decoder could not start");
        return nullptr;
    }
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle, data, size, &width, &height, &subsampling, &colorspace) != 0) {
        // The message is read before tjDestroy, because its text can live inside the handle.
        Refuse(name, std::string("broken JPEG: ") + tjGetErrorStr2(handle));
        tjDestroy(handle);
        return nullptr;
    }
    if (!FitsLimits(name, width, height, limits)) {
        tjDestroy(handle);
        return nullptr;
    }
    // Sized only after FitsLimits, so a header claiming a huge picture cannot cause a huge
    // allocation.
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // A warning (a truncated scan, say) would leave part of the picture
    // grey: refuse it like an error.
    const int flags = TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING;
    // A pitch of 0 means rows packed at width x 4 bytes, which is how the vector is laid out. JPEG
    // carries no alpha, so TJPF_RGBA yields opaque pixels.
    if (tjDecompress2(handle, data, size, reinterpret_cast<unsigned char*>(pixels.data()), width,
                      0, height, TJPF_RGBA, flags) != 0) {
        Refuse(name, std::string("broken JPEG: ") + tjGetErrorStr2(handle));
        tjDestroy(handle);
        return nullptr;
    }
    tjDestroy(handle);
    return MakeTexture(name, width, height, std::move(pixels));
}

}  // namespace engine
