#pragma once
// The fonts text is drawn with: DejaVu from the system's font folder, one
// face per pixel size and weight, and each glyph rasterised once into a
// white coverage picture that drawing tints. A service of the world; it
// starts SDL_ttf with the first glyph asked for and stops it with the
// world. A missing font file is logged once, and text then draws nothing.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine {

class World;

struct FontSettings {
    // Regular and bold faces; italics are slanted by the rasteriser.
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
};

class FontCache {
public:
    struct Glyph {
        // White with the glyph's coverage as alpha; owned by the cache.
        // Null for a glyph the font cannot draw.
        SDL_Surface* surface = nullptr;
        // The face's line height, in pixels, that the surface is laid in.
        int lineHeight = 0;
    };

    explicit FontCache(FontSettings settings = {});
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    static FontCache& Install(World& world, FontSettings settings = {});
    // The current world's, made on first use; null without a world.
    static FontCache* Get();

    // Sizes are held within 1..512 pixels.
    const Glyph& GetGlyph(uint32_t codePoint, int pixelSize, bool bold, bool italic);
    // False once a face failed to load (and was logged).
    bool available() const { return !failed_; }

private:
    struct Face;
    Face* FaceFor(int pixelSize, bool bold, bool italic);

    FontSettings settings_;
    bool started_ = false;
    bool failed_ = false;
    std::map<std::tuple<int, bool, bool>, std::unique_ptr<Face>> faces_;
    std::map<std::tuple<uint32_t, int, bool, bool>, Glyph> glyphs_;
};

}  // namespace engine
