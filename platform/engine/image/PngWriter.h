#pragma once
// Writes 8-bit RGBA pictures as PNG files through libpng: screenshots of
// the presented frame and textures. Failures (a folder that cannot be
// written, a bad size) are a logged error and a false result.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class Texture2D;

class PngWriter {
public:
    // `rgba` holds `height` rows of `width` pixels, top row first, rows
    // `stride` bytes apart.
    static bool Write(const std::filesystem::path& path, int width, int height,
                      const uint8_t* rgba, size_t stride);
    // A texture's rows run from the bottom; the file shows it upright.
    static bool Write(const std::filesystem::path& path, const Texture2D& texture);
    // The PNG bytes, or empty after a logged error.
    static std::string Encode(int width, int height, const uint8_t* rgba, size_t stride);
};

}  // namespace engine
