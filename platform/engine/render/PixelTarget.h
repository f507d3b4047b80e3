#pragma once
// A block of 32-bit pixels the drawing code writes into: bytes R, G, B, A
// in memory, rows top to bottom `pitch` pixels apart. It does not own the
// pixels.

#include <cstdint>

namespace engine {

struct PixelTarget {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Pixels from one row to the next.
    int pitch = 0;

    static constexpr uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 |
               static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(a) << 24;
    }
    uint32_t At(int x, int y) const { return pixels[y * pitch + x]; }
};

}  // namespace engine
