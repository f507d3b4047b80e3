/*
 * Encodes RGBA pictures as PNG in memory, then writes the result to a file. Raw pictures pass a
 * size check and go in top row first, while textures are handed to EncodeRows with a negative
 * stride. Encoding finishes before Save opens the file, so a failed encode leaves an existing file
 * untouched.
 */
#include "engine/image/PngWriter.h"

#include <png.h>

#include <cstring>
#include <fstream>

#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// The stride is in bytes and may be larger than a row, to allow padding: a width of 100 needs at
// least 400.
bool SizeOk(int width, int height, size_t stride) {
    return width > 0 && height > 0 && width <= Texture2D::kMaxSize &&
           height <= Texture2D::kMaxSize && stride >= static_cast<size_t>(width) * 4;
}

std::string EncodeRows(int width, int height, const void* firstRow, png_int_32 rowStride) {
    png_image image;
    // Clears the fields not set below, among them the internal pointer that libpng expects to be
    // null in a new image.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // Encoding takes two calls: the first has no buffer and only works out the size, the second
    // fills a string of that size.
    png_alloc_size_t size = 0;
    // Strides count components (bytes here); a negative one means the
    // first row in memory is the bottom one.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, firstRow, rowStride, nullptr)) {
        Debug::LogError(std::string("PNG: cannot encode: ") + image.message);
        png_image_free(&image);
        return {};
    }
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, firstRow, rowStride, nullptr)) {
        Debug::LogError(std::string("PNG: cannot encode: ") + image.message);
        png_image_free(&image);
        return {};
    }
    // The second call sets `size` to the bytes really written, so the string is cut to that
    // length.
    out.resize(size);
    return out;
}

bool Save(const std::filesystem::path& path, const std::string& bytes) {
    // Empty bytes mean the encode failed and has already logged why.
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test flushes the buffer, so a disk that fills up on the last bytes still
    // counts as a failure.
    file.close();
    if (!file) {
        Debug::LogError("PNG: cannot write " + path.string());
        return false;
    }
    return true;
}

}  // namespace

std::string PngWriter::Encode(int width, int height, const uint8_t* rgba, size_t stride) {
    if (!rgba || !SizeOk(width, height, stride)) {
        Debug::LogError("PNG: refused a picture of " + std::to_string(width) + "x" +
                        std::to_string(height));
        return {};
    }
    return EncodeRows(width, height, rgba, static_cast<png_int_32>(stride));
}

bool PngWriter::Write(const std::filesystem::path& path, int width, int height,
                      const uint8_t* rgba, size_t stride) {
    return Save(path, Encode(width, height, rgba, stride));
}

bool PngWriter::Write(const std::filesystem::path& path, const Texture2D& texture) {
    const auto& pixels = texture.pixels32();
    // Texture rows are packed, so a width of 256 gives a stride of -1024.
    const int w = texture.width(), h = texture.height();
    // A negative stride tells libpng the first row in memory is the bottom one.
    return Save(path, EncodeRows(w, h, pixels.data(), -static_cast<png_int_32>(w * 4)));
}

}  // namespace engine
