#pragma once
// Reads a PNG file back for tests that check pictures: RGBA pixels, top
// row first. Header only; needs libpng (every test program links it
// through the engine).

#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace testing_support {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return rgba.empty(); }
    // (x, y) from the top left; r, g, b, a.
    const uint8_t* At(int x, int y) const {
        return rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    }
};

inline Picture ReadPng(const std::string& path) {
    Picture out;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return Picture{};
    }
    return out;
}

}  // namespace testing_support
